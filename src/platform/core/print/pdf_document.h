#pragma once
// A PDF document written page by page: each page is a sheet of paper on which pictures are placed
// at printer-pixel positions. Pictures are stored losslessly (Flate), as 1-bit grey when they are
// black and white only, as indexed colour when they have at most 256 colours, as RGB otherwise,
// and marked not to be smoothed, so the page shows exactly the pixels that were printed.
//
// Nothing appears at the target name until finish() succeeds: the document goes through the one
// save routine, which puts it in place only at the end; abandon() (or destruction before finish)
// leaves the target as it was.
#include "../surface.h"
#include "core/kernel/file_saver.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class PdfDocument {
public:
    PdfDocument() = default;
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Starts the document for path; false when it cannot be written there.
    bool open(const std::string& path, const std::string& title);
    // Starts a page of this paper size (points, 1/72 inch) on which one pixel is 72/dpi points.
    void beginPage(double widthPoints, double heightPoints, int dpi);
    // Places a picture with its top-left corner at printer pixel (x, y) of the current page.
    bool addImage(int x, int y, const Surface& picture);
    bool endPage();
    // Ends the document and puts it in place; false (and nothing at the target) on failure.
    bool finish();
    void abandon();

    bool isOpen() const { return saver_ != nullptr; }
    int pageCount() const { return static_cast<int>(pageObjects_.size()); }

private:
    int newObject();
    void beginObject(int number);
    bool writeImageStream(const Surface& picture, const std::vector<std::uint32_t>& palette, int bits);
    void print(const char* format, ...);
    void write(const void* bytes, std::size_t count);

    std::unique_ptr<FileSaver> saver_;   // present while a document is open
    std::size_t written_ = 0;            // bytes so far: the offsets the cross-reference table lists
    bool failed_ = false;
    std::vector<std::size_t> offsets_;   // file offset of each object, by number - 1
    std::vector<int> pageObjects_;
    std::string pageContent_;
    std::vector<int> pageImages_;
    double pageWidth_ = 0;
    double pageHeight_ = 0;
    double pointsPerPixel_ = 1;
};

}  // namespace platform
