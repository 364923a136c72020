#pragma once

#include <QString>

namespace Quibblix::Ui {

// How Qt Quick draws, chosen once before the first window is made. A GPU draws with OpenGL; a
// machine whose OpenGL is emulated on the processor (a virtual machine, a headless display)
// draws with Qt Quick's software renderer, which costs a fraction of the emulation for the same
// items. QUIBBLIX_RENDERER=software or =opengl overrides the choice; a backend set for Qt Quick
// itself (QT_QUICK_BACKEND, QSG_RHI_BACKEND) is left alone.
class RenderBackend {
public:
    enum class Kind { OpenGL, Software };

    static Kind Choose();

    // True for the name of an OpenGL renderer that runs on the processor.
    static bool IsSoftwareRenderer(const QString& glRenderer);
    // The GL_RENDERER string of a throw-away context; empty when OpenGL cannot be had.
    static QString ProbeOpenGLRenderer();
};

} // namespace Quibblix::Ui
