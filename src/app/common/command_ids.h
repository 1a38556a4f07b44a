#pragma once
// The command ids of the main window's menu "relivo" and of the private commands the main window
// and the tool panel exchange.
#include "win16.h"

namespace command {
// File
constexpr WORD kNewFile = 1;
constexpr WORD kOpenFile = 2;
constexpr WORD kSave = 3;
constexpr WORD kSaveAs = 4;
constexpr WORD kImportBitmap = 5;
constexpr WORD kImportDepthPicture = 6;
constexpr WORD kPrint = 10;
constexpr WORD kPrinterSetup = 11;
constexpr WORD kExit = 14;
// Edit
constexpr WORD kUndo = 20;
constexpr WORD kCopy = 21;
constexpr WORD kCut = 22;
constexpr WORD kPaste = 23;
constexpr WORD kResize = 24;
constexpr WORD kGenerateStrip = 25;
// View
constexpr WORD kThreeDStrip = 31;
constexpr WORD kAsTwoDimensions = 32;
constexpr WORD kAsThreeDimensions = 33;
constexpr WORD kFullView = 34;
constexpr WORD kZoomIn = 35;
constexpr WORD kZoomOut = 36;
constexpr WORD kSetDisplayFocus = 37;
constexpr WORD kGrid = 38;
constexpr WORD kGuideDots = 39;
// Text: the seven style toggles in the order of their flags, then the font
constexpr WORD kItalic = 40;
constexpr WORD kBold = 41;
constexpr WORD kUnderline = 42;
constexpr WORD kStrikeOut = 43;
constexpr WORD kReverseVideo = 44;
constexpr WORD kRounded = 45;
constexpr WORD kAngled = 46;
constexpr WORD kFont = 47;
// Objects
constexpr WORD kPasteObject = 50;
constexpr WORD kSaveObject = 51;
constexpr WORD kAddObject = 52;
constexpr WORD kDeleteObject = 53;
constexpr WORD kFlipVertically = 54;
constexpr WORD kFlipHorizontally = 55;
constexpr WORD kRotateLeft = 56;
constexpr WORD kRotateRight = 57;
constexpr WORD kInvert = 58;
constexpr WORD kChangeHeight = 59;
constexpr WORD kBrush = 60;
constexpr WORD kKnife = 61;
constexpr WORD kReplace = 62;
// Animation
constexpr WORD kNewAnimation = 70;
constexpr WORD kLoadAnimation = 71;
constexpr WORD kSaveAnimation = 72;
constexpr WORD kSaveAnimationAs = 73;
constexpr WORD kShowFrames = 74;
constexpr WORD kAddFrame = 75;
constexpr WORD kDeleteFrame = 76;
constexpr WORD kPlayStyle = 77;
constexpr WORD kRunAnimation = 78;
// Algorithms
constexpr WORD kNoShadowing = 80;
constexpr WORD kSmoothBackground = 81;
// Help
constexpr WORD kRdwHelp = 100;
constexpr WORD kUsingHelp = 101;
constexpr WORD kAbout = 102;
// No menu item: the free-memory report.
constexpr WORD kPrintMemory = 103;
// Sent to the tool panel: press the arrow-tool button (the tool reset).
constexpr WORD kPanelArrowTool = 102;
} // namespace command
