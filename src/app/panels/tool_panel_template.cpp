// The layout of the tool panel: the height spin across the top, two rows of three tool buttons and
// the row of three pickers at the bottom, in dialog units (a 22-unit cell is 44 pixels, room for
// the 42 x 42 button field and the 42 x 46 picker face).
#include "dropix/dropix.h"
#include "spin/spin.h"
#include "tapnub/tapnub.h"
#include "tool_panel.h"

namespace {

using platform::DialogItemTemplate;
using namespace tool_panel;

const DialogItemTemplate kItems[] = {
    {SPIN_CLASS_NAME, "", kHeightSpin, WS_TABSTOP, 0, 0, 64, 16},
    {TAPNUB_CLASS_NAME, "", kArrowButton, 0, 0, 16, 22, 22},
    {TAPNUB_CLASS_NAME, "", kBrushButton, 0, 21, 16, 22, 22},
    {TAPNUB_CLASS_NAME, "", kKnifeButton, 0, 42, 16, 22, 22},
    {TAPNUB_CLASS_NAME, "", kLineButton, 0, 0, 37, 22, 22},
    {TAPNUB_CLASS_NAME, "", kFillButton, 0, 21, 37, 22, 22},
    {TAPNUB_CLASS_NAME, "", kTextButton, 0, 42, 37, 22, 22},
    {DROPIX_CLASS_NAME, "", kShapePicker, 0, 0, 59, 22, 24},
    {DROPIX_CLASS_NAME, "", kSizePicker, 0, 21, 59, 22, 24},
    {DROPIX_CLASS_NAME, "", kHeightPicker, 0, 42, 59, 22, 24},
};

const platform::DialogTemplate kTemplate{
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION, 230, 12, 64, 83, "TOOL PANEL", kItems};

} // namespace

void RegisterToolPanelDialog(HINSTANCE hInstance)
{
    platform::registerDialogTemplate(hInstance, "PANEL", kTemplate);
}
