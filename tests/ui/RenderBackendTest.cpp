/*
 * Checks that renderer names which draw on the processor are told from those of graphics hardware.
 */
#include "ui/RenderBackend.h"

#include <gtest/gtest.h>

using Quibblix::Ui::RenderBackend;
using namespace Qt::StringLiterals;

namespace {

TEST(RenderBackendTest, RenderersOnTheProcessorAreToldFromGPUs)
{
    struct Case {
        QString renderer;
        bool software;
    };
    // The Radeon entry contains "LLVM" as well, so that word alone must not decide; "llvmpipe"
    // must. The virtual GPU "virgl" counts as hardware here.
    const Case cases[] = {
        {u"llvmpipe (LLVM 15.0.6, 256 bits)"_s, true},
        {u"softpipe"_s, true},
        {u"Software Rasterizer"_s, true},
        {u"Mesa X11 swrast"_s, true},
        {u"Mesa Intel(R) UHD Graphics 620 (KBL GT2)"_s, false},
        {u"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)"_s, false},
        {u"NVIDIA GeForce GTX 1060/PCIe/SSE2"_s, false},
        {u"virgl (Mesa)"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RenderBackend::IsSoftwareRenderer(c.renderer), c.software) << c.renderer.toStdString();
}

} // namespace
