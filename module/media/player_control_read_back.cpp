#include "module/media/player_control_read_back.h"

#include "module/include/conversion_context.h"
#include "module/include/hft_table.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/annot_placement.h"
#include "module/media/player_url.h"
#include "module/media/printed_page_hold.h"
#include "module/media/query_value_escape.h"
#include "module/media/rich_media_annotation.h"
#include "module/media/rich_media_data.h"
#include "module/workflow/converter_install_path.h"
#include "platform/controls/player_control.h"
#include "platform/pdf/doc_model.h"
#include "platform/win/case.h"
#include "platform/win/files.h"
#include "platform/word/constants.h"
#include "platform/word/shapes.h"

namespace vlmx {

namespace {

constexpr std::u16string_view kSkinsFolder = u"\\Multimedia Skins\\";
constexpr std::u16string_view kDefaultPlayer = u"Players\\ClipStage.swf";
constexpr std::u16string_view kDefaultSkin = u"ControlBarBasic.swf";

bool Exists(const std::u16string& path) { return !path.empty() && win::PathFileExistsW(path); }

std::u16string LowerExtension(const std::u16string& path) {
  const size_t dot = path.rfind(u'.');
  return win::ToLowerAscii(dot == std::u16string::npos ? path : path.substr(dot + 1));
}

bool MediaOptionOn() {
  return g_pConversionContext != nullptr && g_pConversionContext->settings.richMediaSupported != 0;
}

/// The files of the shape, or none when it is no media shape.
ShapeMediaFiles FilesOfShape(const word::InlineShape& shape) {
  if (shape.Type() == word::WdInlineShapeType::LinkedOleObject)
    return PlayerFilesOfLinkedSource(shape.LinkFormat().SourceFullName());
  const word::OLEFormat format = shape.OLEFormat();
  if (!format || format.ProgID().find(controls::kPlayerProgIdStem) == std::u16string::npos) return {};
  const com::Ptr<com::IDispatch> object = format.Object();
  if (!object) return {};
  const com::Ptr<controls::IGlintPlayer> control = object.TryAs<controls::IGlintPlayer>();
  if (!control) return {};
  const com::Dispatch player(com::Ptr<com::IDispatch>(control.Get()));
  std::u16string poster = player.Get<std::u16string>(controls::player::Base);
  ShapeMediaFiles files = PlayerFilesOfMovie(player.Get<std::u16string>(controls::player::Movie));
  files.poster = std::move(poster);
  return files;
}

}  // namespace

ShapeMediaFiles PlayerFilesOfMovie(std::u16string movie) {
  ShapeMediaFiles files;
  if (movie.starts_with(kFileUrlPrefix)) movie.erase(0, kFileUrlPrefix.size());
  const size_t question = movie.find(u'?');
  if (question == std::u16string::npos) {
    files.player = UnescapeQueryValueText(movie);
    if (!Exists(files.player)) files.player.clear();
    return files;
  }
  const size_t equals = movie.find(u'=');
  if (equals == std::u16string::npos) return {};
  files.player = movie.substr(0, question);
  const std::u16string rest = movie.substr(equals + 1);
  const size_t ampersand = rest.find(u'&');
  files.media = rest.substr(0, ampersand);
  if (ampersand != std::u16string::npos) {
    if (const size_t skinEquals = rest.find(u'='); skinEquals != std::u16string::npos)
      files.skin = rest.substr(skinEquals + 1);
  }
  for (std::u16string* path : {&files.player, &files.media, &files.skin})
    if (!path->empty()) *path = UnescapeQueryValueText(*path);
  if (!Exists(files.player) || !Exists(files.media)) return {};
  return files;
}

ShapeMediaFiles PlayerFilesOfLinkedSource(const std::u16string& source) {
  const std::u16string extension = LowerExtension(source);
  if (extension == u"swf") return Exists(source) ? ShapeMediaFiles{source, {}, {}, {}} : ShapeMediaFiles{};
  const std::u16string skins = GetConverterInstallPath() + std::u16string(kSkinsFolder);
  ShapeMediaFiles files{skins + std::u16string(kDefaultPlayer), {}, skins + std::u16string(kDefaultSkin), {}};
  if (extension != u"flv" || !Exists(source) || !Exists(files.player) || !Exists(files.skin)) return {};
  files.media = source;
  return files;
}

void ReadBackPlayerControl(const word::InlineShape& shape, const WordBox& box, int32_t pageNumber,
                           float pageHeight, pdf::Element shapeElement,
                           std::unique_ptr<CRichMediaData>& record) {
  if (!MediaOptionOn()) return;
  const ShapeMediaFiles files = FilesOfShape(shape);
  if (files.player.empty()) return;
  record = std::make_unique<CRichMediaData>(box.left, box.top, box.right, box.bottom);
  CRichMediaData& data = *record;
  if (IsPrintedPage(pageNumber)) {
    data.m_page = CallHost(pdf::DocModel::AcquirePage, g_pConversionContext->pdfDocument, pageNumber - 1);
    ComputeAnnotPlacement(data, files.player, files.media, files.skin, files.poster, pageHeight);
    data.m_makeElement = 1;
    BuildRichMediaAnnot(data);
  }
  data.AttachToParent(shapeElement);
}

}  // namespace vlmx
