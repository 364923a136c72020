/*
 * Settles once, at startup, whether Qt Quick draws with its software renderer. The choice goes
 * from the cheapest evidence to the dearest: Qt's own variables, the program's variable, the
 * platform name, and last a real OpenGL context whose renderer name is read. The application
 * object must exist by then, and no window may, since Qt takes a graphics API only before the
 * first one.
 */
#include "ui/RenderBackend.h"

#include "common/Log.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace Quibblix::Ui {

namespace {

RenderBackend::Kind Detect()
{
    // Compared in lower case, so "Software" counts too; an unset or unknown value falls through to
    // the detection.
    const QString wanted = qEnvironmentVariable("QUIBBLIX_RENDERER").toLower();
    if (wanted == u"software"_s)
        return RenderBackend::Kind::Software;
    if (wanted == u"opengl"_s)
        return RenderBackend::Kind::OpenGL;
    // Without a display there is no GPU to draw with.
    if (QGuiApplication::platformName() == u"offscreen"_s)
        return RenderBackend::Kind::Software;
    QElapsedTimer probing;
    probing.start();
    const QString renderer = RenderBackend::ProbeOpenGLRenderer();
    Common::Log::Info(u"OpenGL renderer: "_s + (renderer.isEmpty() ? u"none"_s : renderer) + u" (asked in "_s
                      + QString::number(probing.elapsed()) + u" ms)"_s);
    return renderer.isEmpty() || RenderBackend::IsSoftwareRenderer(renderer) ? RenderBackend::Kind::Software
                                                                             : RenderBackend::Kind::OpenGL;
}

} // namespace

bool RenderBackend::IsSoftwareRenderer(const QString& glRenderer)
{
    // A part of the name is enough: "llvmpipe (LLVM, 256 bits)" matches the first entry.
    for (const QLatin1StringView name : {"llvmpipe"_L1, "softpipe"_L1, "swrast"_L1, "software rasterizer"_L1})
        if (glRenderer.contains(name, Qt::CaseInsensitive))
            return true;
    return false;
}

QString RenderBackend::ProbeOpenGLRenderer()
{
    QOpenGLContext context;
    if (!context.create())
        return {};
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return {};
    // The text belongs to the context, so it is copied before the context is released.
    const auto* name = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = name ? QString::fromLatin1(name) : QString();
    context.doneCurrent();
    return renderer;
}

RenderBackend::Kind RenderBackend::Choose()
{
    // The frame loop steps Qt Quick's animations itself, at the rate the frame-rate governor
    // sets; the threaded render loop would step them on every vertical blank instead.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    // Every hardware API is reported as OpenGL here, Vulkan included: callers learn only whether
    // the drawing is done in software.
    if (!qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") || !qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND"))
        return QQuickWindow::graphicsApi() == QSGRendererInterface::Software ? Kind::Software : Kind::OpenGL;
    const Kind kind = Detect();
    if (kind == Kind::Software)
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return kind;
}

} // namespace Quibblix::Ui
