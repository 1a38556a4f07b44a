#pragma once
// What the design-file and viewing-aid scenarios share: the program started in a fresh working
// directory of its own (the file dialog changes the current directory), design files made on the
// side, and dialog actions done at once from inside a dialog hook.
#include "app_fixture.h"
#include "engine/files/design_file_writer.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

namespace app_test {

// A design of its own, to write as a file: depth x * 10 + y, strip x + 2 * y.
struct SideDesign {
    DATA_MATRIX depth;
    DATA_MATRIX strip;
    DATA_MATRIX undo;
    DRAW_STATE state;

    SideDesign(UINT width, UINT height, UINT stripWidth, UINT stripHeight, std::int16_t colours = 4,
               std::int16_t strips = 3)
    {
        SetDrawStateStartValues(state, depth, strip, undo);
        depth.AllocMatrix(HWND{}, width, height);
        strip.AllocMatrix(HWND{}, stripWidth, stripHeight);
        for (UINT x = 0; x < width; ++x) {
            for (UINT y = 0; y < height; ++y) {
                depth.X[x].Y[y] = static_cast<BYTE>(x * 10 + y);
            }
        }
        for (UINT x = 0; x < stripWidth; ++x) {
            for (UINT y = 0; y < stripHeight; ++y) {
                strip.X[x].Y[y] = static_cast<BYTE>((x + 2 * y) % colours);
            }
        }
        state.nNumColors = colours;
        state.nNumStrips = strips;
    }
    std::string bytes() const { return DesignFileBytes(state); }
};

inline std::vector<BYTE> cellsOf(const DATA_MATRIX& matrix)
{
    return {matrix.cells(), matrix.cells() + static_cast<std::size_t>(matrix.uWidth) * matrix.uHeight};
}

// A rectangle of a matrix as rows of heights, top row first, for comparing with a table written out.
using Rows = std::vector<std::vector<int>>;
inline Rows rowsOf(const DATA_MATRIX& m, int left, int top, int width, int height)
{
    Rows rows(height, std::vector<int>(width));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            rows[y][x] = m.X[left + x].Y[top + y];
        }
    }
    return rows;
}

// Writes `rows` into a matrix with their top-left corner at (left, top): the inverse of rowsOf.
inline void writeRows(DATA_MATRIX& m, int left, int top, const Rows& rows)
{
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            m.X[left + x].Y[top + y] = static_cast<BYTE>(rows[y][x]);
        }
    }
}

inline std::string readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

class FilesFixture : public AppFixture {
  protected:
    FilesFixture();
    ~FilesFixture() override;

    // The fresh directory the program works in (the current directory while the test runs).
    const std::filesystem::path& folder() const { return folder_; }
    std::string pathOf(const std::string& name) const { return (folder_ / name).string(); }

    // Runs `user` on every dialog of that template when it opens.
    void onDialog(const std::string& name, std::function<void(HWND)> user)
    {
        driver.onDialog(name, std::move(user));
    }
    // In a file dialog: types the name and confirms (queued, as the user does it).
    void chooseName(HWND dialog, const std::string& name);

    // The dialogs shown, in order, of the given templates only (the tool panel is a dialog too).
    std::vector<std::string> dialogsShownOf(std::initializer_list<std::string> names) const;
    // The screen window's caption.
    std::string screenCaption() const;

  private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

// Done at once from inside a dialog hook, where a queued action would only take effect after the
// hook returns: a button pressed, a name typed, a list entry selected.
void pressNow(HWND dialog, int id);
void typeNow(HWND dialog, int id, const std::string& text);
void selectNow(HWND dialog, int listId, const std::string& entry);
std::vector<std::string> listEntries(HWND dialog, int listId);
std::string controlText(HWND dialog, int id);

} // namespace app_test
