#pragma once
// The real text rasterizer: system fonts through Qt (fontconfig resolves "Arial" to Liberation
// Sans). Call installQtTextRasterizer once a QGuiApplication exists; the backend's start-up and
// the headless driver do.
#include "core/gdi/text_rasterizer.h"

namespace platform {

// A rasterizer over Qt fonts. Heights follow the classic rule: a positive height is the cell
// height (ascent + descent), a negative one the em height.
class QtTextRasterizer : public TextRasterizer {
public:
    std::unique_ptr<RasterFont> createFont(const FontRequest& request) override;
    std::vector<std::string> faceNames() override;
};

// Installs one process-wide QtTextRasterizer with platform::setTextRasterizer.
void installQtTextRasterizer();

}  // namespace platform
