#include "module/media/asset_files.h"

#include "module/include/hft_table.h"
#include "module/media/cos_builders.h"
#include "module/media/host_holds.h"
#include "module/media/mime_types.h"
#include "module/media/rich_media_data.h"
#include "module/structmodel/pdf_text.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/pend_support.h"

namespace vlmx {

namespace {

/// The buffer of the read stream that copies a file into the PDF.
constexpr int32_t kReadBufferSize = 0x1000;

struct Asset {
  const std::u16string& path;
  const std::u16string& name;
  /// Without it the annotation is not written; without the skin it is.
  bool required;
};

pdf::Object NewFileSpec(pdf::ObjDocument document, const std::string& text, pdf::Object stream) {
  const pdf::Object spec = CallHost(pdf::PdfObj::NewDictionary, document, true, 3);
  cos::Put(spec, "UF", cos::String(document, text));
  cos::Put(spec, "F", cos::String(document, text));
  cos::PutName(spec, "Type", "Filespec");
  const pdf::Object embedded = cos::NewDict(document, false, 1);
  cos::Put(embedded, "F", stream);
  cos::Put(spec, "EF", embedded);
  return spec;
}

}  // namespace

std::string FileNameText(const std::u16string& name) {
  std::string text = "\xFE\xFF";
  for (const char16_t unit : name) {
    text += static_cast<char>(unit >> 8);
    text += static_cast<char>(unit & 0xFF);
  }
  return text;
}

pdf::Object CreateEmbeddedFileStream(CRichMediaData& data, std::u16string path) {
  const HostPathHold hostPath(MakeHostFilePath(path.c_str()));
  if (hostPath.Get().IsNone()) return pdf::Object();
  const pdf::FileSystem files = CallHost(pdf::PendSupport::DefaultFileSystem);
  pdf::HostFile file;
  if (CallHost(pdf::PendSupport::OpenFile, files, hostPath.Get(), pdf::PendSupport::kOpenRead, &file) != 0 ||
      file.IsNone())
    return pdf::Object();
  const HostFileHold openFile(file);
  const ReadStreamHold source(CallHost(pdf::PendSupport::NewFileReadStream, file, kReadBufferSize));
  if (source.Get().IsNone()) return pdf::Object();
  const std::u16string mime = GetMimeTypeForFile(path);
  const pdf::Object dict = cos::NewDict(data.m_document, false, 5);
  if (!mime.empty()) cos::Put(dict, "Subtype", cos::AnsiName(data.m_document, mime));
  const pdf::Object stream = CallHost(pdf::PdfObj::NewStream, data.m_document, true, source.Get(), int64_t{0},
                                      true, dict, pdf::Object(), int64_t{-1});
  cos::PutInt(dict, "Length", static_cast<int32_t>(CallHost(pdf::PdfObj::StreamLength, stream)));
  return stream;
}

pdf::Object BuildAssetNameArray(CRichMediaData& data) {
  const pdf::Object names = CallHost(pdf::PdfObj::NewArray, data.m_document, true, 6);
  const Asset assets[] = {{data.m_mediaPath, data.m_mediaName, true},
                          {data.m_playerPath, data.m_playerName, true},
                          {data.m_skinPath, data.m_skinName, false}};
  for (const Asset& asset : assets) {
    if (asset.path.empty()) continue;
    const std::string text = FileNameText(asset.name);
    const pdf::Object stream = CreateEmbeddedFileStream(data, asset.path);
    if (cos::IsNull(stream)) {
      if (asset.required) return pdf::Object();
      continue;
    }
    const pdf::Object spec = NewFileSpec(data.m_document, text, stream);
    cos::Append(names, cos::String(data.m_document, text));
    cos::Append(names, spec);
  }
  return names;
}

}  // namespace vlmx
