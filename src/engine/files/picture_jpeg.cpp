// JPEG pictures through libjpeg-turbo, as grey or RGB 8-bit samples (CMYK pictures are refused).
// libjpeg reports errors through an error handler that must not return, so it long-jumps back;
// the functions that call the library hold only plain data and the buffers belong to their caller.
// The declared size is checked before anything of that size is allocated, the library's own memory
// is bounded, and a progressive picture with an absurd number of scans is refused rather than
// decoded for minutes.
#include "picture_formats.h"

#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

namespace {

// More scans than any encoder writes (a progressive picture has about ten): a picture with more is
// built to make the decoder spin.
constexpr int kMostScans = 1000;

struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool tooManyScans = false;
    bool endedEarly = false; // the data stopped inside the picture (libjpeg pads it with grey)
    char message[JMSG_LENGTH_MAX] = "the picture is damaged";
};

void jpegErrorExit(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (!errors->tooManyScans) {
        (*info->err->format_message)(info, errors->message);
    }
    std::longjmp(errors->jump, 1);
}

// Messages are not printed. The one warning that matters is a picture cut short, which libjpeg
// would pad with grey: it is noted, and the picture refused.
void jpegMessage(j_common_ptr info, int level)
{
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        reinterpret_cast<JpegErrors*>(info->err)->endedEarly = true;
    }
}

void jpegProgress(j_common_ptr info)
{
    auto* decompress = reinterpret_cast<j_decompress_ptr>(info);
    if (decompress->input_scan_number > kMostScans) {
        auto* errors = reinterpret_cast<JpegErrors*>(info->err);
        errors->tooManyScans = true;
        std::snprintf(errors->message, sizeof errors->message, "the picture has more than %d scans",
                      kMostScans);
        (*info->err->error_exit)(info);
    }
}

bool createJpegReader(jpeg_decompress_struct& info, JpegErrors& errors)
{
    if (setjmp(errors.jump)) {
        return false;
    }
    jpeg_create_decompress(&info);
    return true;
}

enum class JpegHeader { Read, Failed, TooLarge, Cmyk };

JpegHeader readJpegHeader(jpeg_decompress_struct& info, JpegErrors& errors, const std::vector<BYTE>& file,
                          int largestSide)
{
    if (setjmp(errors.jump)) {
        return JpegHeader::Failed;
    }
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > static_cast<JDIMENSION>(largestSide) ||
        info.image_height > static_cast<JDIMENSION>(largestSide)) {
        return JpegHeader::TooLarge;
    }
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE:
        info.out_color_space = JCS_GRAYSCALE;
        break;
    case JCS_RGB:
    case JCS_YCbCr:
        info.out_color_space = JCS_RGB;
        break;
    default:
        return JpegHeader::Cmyk;
    }
    // Whole-picture buffers (progressive pictures keep every coefficient) get what a picture of
    // the largest side in three components needs, and no more.
    const long side = largestSide;
    info.mem->max_memory_to_use = side * side * 3 * 2 * 2 + (16L << 20);
    jpeg_start_decompress(&info);
    return JpegHeader::Read;
}

bool readJpegRows(jpeg_decompress_struct& info, JpegErrors& errors, BYTE* pixels, std::size_t rowBytes)
{
    if (setjmp(errors.jump)) {
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return true;
}

} // namespace

std::optional<std::string> ReadJpegPicture(const std::vector<BYTE>& file, int largestSide,
                                           DecodedPicture& picture)
{
    jpeg_decompress_struct info{};
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = jpegErrorExit;
    errors.manager.emit_message = jpegMessage;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = jpegProgress;
    if (!createJpegReader(info, errors)) {
        jpeg_destroy_decompress(&info);
        return std::string("Can't allocate memory for the JPEG reader");
    }
    info.progress = &progress;
    const JpegHeader header = readJpegHeader(info, errors, file, largestSide);
    std::vector<BYTE> pixels;
    bool read = header == JpegHeader::Read;
    const int channels = info.out_color_space == JCS_GRAYSCALE ? 1 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * channels;
    if (read && (info.output_components != channels || info.output_width < 1 || info.output_height < 1 ||
                 info.output_width != info.image_width || info.output_height != info.image_height)) {
        read = false;
        std::snprintf(errors.message, sizeof errors.message, "an unexpected sample layout");
    }
    if (read) {
        pixels.resize(rowBytes * info.output_height);
        read = readJpegRows(info, errors, pixels.data(), rowBytes);
    }
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    switch (header) {
    case JpegHeader::TooLarge:
        return PictureTooLarge(largestSide);
    case JpegHeader::Cmyk:
        return std::string("only grey and colour (RGB) JPEG pictures are read, not CMYK ones");
    case JpegHeader::Failed:
    case JpegHeader::Read:
        break;
    }
    if (!read) {
        return std::string("not a readable JPEG picture: ") + errors.message;
    }
    if (errors.endedEarly) {
        return std::string("not a readable JPEG picture: the file ends inside the picture");
    }
    DecodedPicture decoded;
    decoded.width = width;
    decoded.height = height;
    decoded.channels = channels;
    decoded.maxSample = 255;
    decoded.samples.assign(pixels.begin(), pixels.end());
    picture = std::move(decoded);
    return std::nullopt;
}
