/*
 * Encodes 8-bit interleaved samples with libjpeg or OpenJPEG, and plain bytes with qpdf's Flate
 * and run-length stages. The two image encoders check the sample count first, since they index the
 * samples by the layout, and collect their output in memory. Library objects are held by owners
 * that release them when a failure raises part-way. The qpdf encoders share one helper that writes
 * the input through a stage into a buffer.
 */
#include "standins/pdflib/render/image_encoders.h"

#include <openjpeg.h>

#include "standins/pdflib/documents/qpdf_headers.h"

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_RunLength.hh>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>

#include "standins/pdflib/documents/deflate_level.h"
#include "standins/pdflib/errors/host_error.h"

// libjpeg's header needs FILE and size_t declared first.
#include <jpeglib.h>

namespace standins::pdflib {
namespace {

// The encoders read width * height * components bytes without further checks, so a shorter string
// must stop here: 10 by 10 RGB needs 300 bytes. Extra bytes are accepted, and the image encoders
// do not read them.
void CheckLayout(const std::string& samples, const SampleLayout& layout) {
  const size_t needed = static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height) *
                        static_cast<size_t>(layout.components);
  if (layout.width <= 0 || layout.height <= 0 || samples.size() < needed)
    Raise(ErrorCode::kBadArgument, "encode: too few samples");
}

// --- DCT -------------------------------------------------------------------------------------

J_COLOR_SPACE JpegSpace(int32_t components) {
  switch (components) {
    case 1:
      return JCS_GRAYSCALE;
    case 4:
      return JCS_CMYK;
    default:
      return JCS_RGB;
  }
}

// libjpeg's own handler exits the process, and its callers do not expect error_exit to return.
// Raising meets both needs and lets JpegCompressor's destructor clean up.
[[noreturn]] void JpegFailed(j_common_ptr) { Raise(ErrorCode::kBadArgument, "encode: libjpeg failed"); }

/// Owns a compressor and its output buffer; both are freed on every path.
struct JpegCompressor {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  unsigned char* output = nullptr;
  unsigned long outputSize = 0;

  JpegCompressor() {
    // The error manager has to be in place before jpeg_create_compress, which already reports its
    // errors through it.
    info.err = jpeg_std_error(&errors);
    errors.error_exit = JpegFailed;
    jpeg_create_compress(&info);
    // libjpeg keeps the addresses of `output` and `outputSize` and fills them in later, so a
    // compressor must stay where it was built. The buffer is allocated with malloc and left to the
    // caller, hence the free in the destructor.
    jpeg_mem_dest(&info, &output, &outputSize);
  }
  ~JpegCompressor() {
    jpeg_destroy_compress(&info);
    std::free(output);
  }
};

// --- JPX -------------------------------------------------------------------------------------

/// A growing memory file for OpenJPEG's stream callbacks.
struct MemoryFile {
  std::string bytes;
  size_t position = 0;
};

// Writes at the current position, which may lie before the end after a seek back, and grows the
// file only when needed. With 100 bytes and the position at 40, writing 8 bytes replaces bytes 40
// to 47 and leaves the size at 100.
OPJ_SIZE_T WriteMemory(void* buffer, OPJ_SIZE_T count, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  if (file.bytes.size() < file.position + count) file.bytes.resize(file.position + count);
  std::memcpy(file.bytes.data() + file.position, buffer, count);
  file.position += count;
  return count;
}

// Moves relative to the current position. Skipping past the end extends the file with zero bytes,
// so the bytes up to the position exist.
OPJ_OFF_T SkipMemory(OPJ_OFF_T count, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  file.position = static_cast<size_t>(static_cast<OPJ_OFF_T>(file.position) + count);
  if (file.bytes.size() < file.position) file.bytes.resize(file.position);
  return count;
}

// Takes an absolute position, unlike SkipMemory. The encoder seeks back to fill in lengths it
// learns only after writing the data.
OPJ_BOOL SeekMemory(OPJ_OFF_T position, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  file.position = static_cast<size_t>(position);
  if (file.bytes.size() < file.position) file.bytes.resize(file.position);
  return OPJ_TRUE;
}

struct ImageDeleter {
  void operator()(opj_image_t* image) const { opj_image_destroy(image); }
};
struct CodecDeleter {
  void operator()(opj_codec_t* codec) const { opj_destroy_codec(codec); }
};
struct StreamDeleter {
  void operator()(opj_stream_t* stream) const { opj_stream_destroy(stream); }
};

// Counts other than 1 and 3 are labelled CMYK.
OPJ_COLOR_SPACE JpxSpace(int32_t components) {
  if (components == 1) return OPJ_CLRSPC_GRAY;
  return components == 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_CMYK;
}

// Builds OpenJPEG's planar image from interleaved samples. In an RGB image, the green value of
// pixel 2 is samples[2 * 3 + 1], byte 7, and goes to comps[1].data[2].
std::unique_ptr<opj_image_t, ImageDeleter> JpxImage(const std::string& samples, const SampleLayout& layout) {
  std::vector<opj_image_cmptparm_t> parameters(static_cast<size_t>(layout.components));
  for (auto& component : parameters) {
    // Steps of 1 mean that no component is subsampled, so each plane has the full width and
    // height.
    component.dx = component.dy = 1;
    component.w = static_cast<OPJ_UINT32>(layout.width);
    component.h = static_cast<OPJ_UINT32>(layout.height);
    component.prec = 8;
    component.sgnd = 0;
  }
  std::unique_ptr<opj_image_t, ImageDeleter> image(opj_image_create(
      static_cast<OPJ_UINT32>(layout.components), parameters.data(), JpxSpace(layout.components)));
  if (!image) Raise(ErrorCode::kBadArgument, "encode: no JPEG 2000 image");
  // opj_image_create takes only the component parameters, so the extent of the whole image is set
  // here.
  image->x1 = static_cast<OPJ_UINT32>(layout.width);
  image->y1 = static_cast<OPJ_UINT32>(layout.height);
  const size_t pixels = static_cast<size_t>(layout.width) * static_cast<size_t>(layout.height);
  for (int32_t c = 0; c < layout.components; ++c) {
    for (size_t i = 0; i < pixels; ++i)
      image->comps[c].data[i] =
          static_cast<unsigned char>(samples[i * static_cast<size_t>(layout.components) + c]);
  }
  return image;
}

/// Resolution levels that the image and its tiles are large enough for.
int32_t FittingResolutions(const SampleLayout& layout, const JpxSettings& settings) {
  // Each further level halves the shorter side, and counting stops before it would reach zero.
  // With a side of 10 and 6 levels asked for, the halves 5, 2 and 1 are accepted and the next is
  // 0, which gives 4 levels. For a tiled image, the tile's side counts when it is smaller.
  int32_t side = std::min(layout.width, layout.height);
  if (settings.tileSize > 0) side = std::min(side, settings.tileSize);
  int32_t levels = 1;
  while (levels < settings.resolutions && (side >> levels) > 0) ++levels;
  return levels;
}

opj_cparameters_t JpxParameters(const SampleLayout& layout, const JpxSettings& settings) {
  opj_cparameters_t parameters;
  // Fills the whole struct, so it has to come before the settings below.
  opj_set_default_encoder_parameters(&parameters);
  parameters.numresolution = FittingResolutions(layout, settings);
  // The multiple component transform mixes three colour planes, so it stays off for gray and CMYK.
  parameters.tcp_mct = settings.colorTransform && layout.components == 3 ? 1 : 0;
  if (settings.tileSize > 0) {
    parameters.tile_size_on = OPJ_TRUE;
    parameters.cp_tdx = parameters.cp_tdy = settings.tileSize;
  }
  // Zero selects the reversible 5-3 wavelet, which lossless coding needs; 1 selects the 9-7
  // wavelet, which rounds.
  parameters.irreversible = settings.lossless ? 0 : 1;
  parameters.tcp_numlayers = 1;
  if (settings.lossless) {
    parameters.tcp_rates[0] = 0;  // no rate limit: every bit kept
    parameters.cp_disto_alloc = 1;
  } else {
    // The quality is read as a target signal-to-noise ratio above a floor of 25 dB.
    parameters.tcp_distoratio[0] = 25.0f + static_cast<float>(std::clamp(settings.quality, 1, 40));
    parameters.cp_fixed_quality = 1;
  }
  return parameters;
}

// --- qpdf pipelines --------------------------------------------------------------------------

template <typename MakeStage>
std::string ThroughPipeline(const std::string& bytes, MakeStage makeStage) {
  Pl_Buffer collected("encoded");
  auto stage = makeStage(&collected);
  stage->write(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  // Flate and run-length stages hold back data until they are finished, and Pl_Buffer gives out
  // its contents only after finish has reached it.
  stage->finish();
  std::unique_ptr<Buffer> buffer(collected.getBuffer());
  return std::string(reinterpret_cast<const char*>(buffer->getBuffer()), buffer->getSize());
}

}  // namespace

std::string EncodeDct(const std::string& samples, const SampleLayout& layout, double qFactor) {
  CheckLayout(samples, layout);
  JpegCompressor jpeg;
  jpeg.info.image_width = static_cast<JDIMENSION>(layout.width);
  jpeg.info.image_height = static_cast<JDIMENSION>(layout.height);
  jpeg.info.input_components = layout.components;
  jpeg.info.in_color_space = JpegSpace(layout.components);
  // The defaults depend on in_color_space, so that is set before this call. The quality comes
  // after it, because this call sets the quantisation tables as well.
  jpeg_set_defaults(&jpeg.info);
  // libjpeg takes a percentage by which it scales its standard tables, so larger values mean
  // coarser quantisation: 0.76 becomes 76. The floor of 1 keeps a zero or negative factor from
  // reaching it, and TRUE limits table entries to the baseline range of 8 bits.
  jpeg_set_linear_quality(&jpeg.info, std::max(1, static_cast<int>(std::lround(qFactor * 100))), TRUE);
  jpeg_start_compress(&jpeg.info, TRUE);
  const size_t rowBytes = static_cast<size_t>(layout.width) * static_cast<size_t>(layout.components);
  while (jpeg.info.next_scanline < jpeg.info.image_height) {
    // libjpeg's row type is not const, but compression only reads the row. next_scanline moves on
    // with each row written, which also ends the loop.
    auto* row =
        reinterpret_cast<JSAMPROW>(const_cast<char*>(samples.data()) + rowBytes * jpeg.info.next_scanline);
    jpeg_write_scanlines(&jpeg.info, &row, 1);
  }
  // Writes out the remaining data and sets the final `output` and `outputSize`, which are not
  // complete before this.
  jpeg_finish_compress(&jpeg.info);
  return std::string(reinterpret_cast<const char*>(jpeg.output), jpeg.outputSize);
}

std::string EncodeJpx(const std::string& samples, const SampleLayout& layout, const JpxSettings& settings) {
  CheckLayout(samples, layout);
  auto image = JpxImage(samples, layout);
  opj_cparameters_t parameters = JpxParameters(layout, settings);
  std::unique_ptr<opj_codec_t, CodecDeleter> codec(opj_create_compress(OPJ_CODEC_JP2));
  // Declared before the stream that points to it, so it is destroyed after that stream.
  MemoryFile file;
  std::unique_ptr<opj_stream_t, StreamDeleter> stream(
      opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE));
  // The null argument is the function for freeing user data; none is needed for a local variable.
  opj_stream_set_user_data(stream.get(), &file, nullptr);
  opj_stream_set_write_function(stream.get(), WriteMemory);
  opj_stream_set_skip_function(stream.get(), SkipMemory);
  opj_stream_set_seek_function(stream.get(), SeekMemory);
  // The calls must run in this order, and the first failure stops the chain. The codec is tested
  // first because creating it can return null.
  const bool encoded = codec && opj_setup_encoder(codec.get(), &parameters, image.get()) &&
                       opj_start_compress(codec.get(), image.get(), stream.get()) &&
                       opj_encode(codec.get(), stream.get()) && opj_end_compress(codec.get(), stream.get());
  if (!encoded) Raise(ErrorCode::kBadArgument, "encode: OpenJPEG failed");
  return file.bytes;
}

std::string EncodeFlate(const std::string& bytes) {
  // Called before the stage is made, so that its compressor starts with the chosen level.
  UseLibraryDeflateLevel();
  return ThroughPipeline(
      bytes, [](Pipeline* next) { return std::make_unique<Pl_Flate>("flate", next, Pl_Flate::a_deflate); });
}

std::string EncodeRunLength(const std::string& bytes) {
  return ThroughPipeline(bytes, [](Pipeline* next) {
    return std::make_unique<Pl_RunLength>("runlength", next, Pl_RunLength::a_encode);
  });
}

}  // namespace standins::pdflib
