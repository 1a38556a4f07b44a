#pragma once
// The program with the text tool in hand: a click on a design cell, typed keys, and the design's
// cells read back, on the virtual clock.
#include "app/editor/text_tool.h"
#include "engine/editor/edit_target.h"
#include "panel_fixture.h"

#include <string>
#include <vector>

namespace app_test {

using Cells = std::vector<std::vector<int>>;

class TextFixture : public PanelFixture {
  protected:
    // Starts the program with the text brush (or knife) chosen and the font at `fontSize`.
    void startWithTextTool(bool knife = false, int fontSize = 32);
    void chooseTextTool(bool knife);
    // A click on the design cell (x, y) at normal size, wherever the view is scrolled to.
    void clickCell(int x, int y);
    // A click at a client point of the screen window.
    void clickClient(int x, int y);
    // Scrolls the screen window as its scroll bars do (a released thumb).
    void scrollTo(UINT message, int position);
    // The scroll origin of the normal-size view.
    POINT scrollOrigin();
    // Keys typed as a person types them; the program runs until it has taken them all.
    void typeText(std::string_view text);
    void pressKey(int virtualKey);
    // The w x h cells of the depth map from (x, y), rows top first.
    Cells cells(int x, int y, int w, int h) const;
    const TEXT_ATTR& text() { return drawState().TextAttr; }
};

// The cells of a glyph picture ('#' = ink) at one height, 0 elsewhere.
Cells cellsOfPicture(const std::vector<std::string>& picture, int height);

// "A" in Arial (Liberation Sans) bold with a 32-pixel cell, as the text tool renders it: its
// advance (21) wide and its cell high. Rendered once from that font and checked here.
extern const std::vector<std::string> kArialBold32A;

}  // namespace app_test
