/*
 * Writes the 3D and rich-media annotations of media records and stores each annotation's
 * dictionary in its record. A 3D record has model, view and script data read from its control and
 * written out. For rich media, a linked file or the control's movie URL is first resolved to
 * player, clip and skin paths, from which the placement and the annotation are built. An empty
 * player path ends that work without an annotation, and a filled missingClip makes a message for
 * the user. The record owns the data objects, so they outlive the call.
 */
#include "module/media/embedded_players.h"

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/request_globals.h"
#include "module/marking/media_records.h"
#include "module/media/annot_placement.h"
#include "module/media/c3d_data.h"
#include "module/media/player_url.h"
#include "module/media/query_value_escape.h"
#include "module/media/rich_media_annotation.h"
#include "module/media/rich_media_data.h"
#include "module/media/three_d_annotation.h"
#include "module/media/three_d_read_back.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/converter_install_path.h"
#include "platform/addin/message_box.h"
#include "platform/addin/strings.h"
#include "platform/com/dispatch_client.h"
#include "platform/controls/player_control.h"
#include "platform/pdf/doc_model.h"
#include "platform/win/case.h"
#include "platform/win/files.h"

namespace vlmx {
namespace {

// Ends in a backslash, so the two names below can be appended as they stand.
constexpr std::u16string_view kSkinsFolder = u"\\Multimedia Skins\\";
constexpr std::u16string_view kDefaultPlayer = u"Players\\ClipStage.swf";
constexpr std::u16string_view kDefaultSkin = u"ControlBarBasic.swf";

// Without a dot the whole path comes back. A dot in a folder name counts too: "C:\v1.2\clip" gives
// "2\clip", which matches no known extension.
std::u16string ExtensionOf(const std::u16string& path) {
  const size_t dot = path.rfind(u'.');
  return dot == std::u16string::npos ? path : path.substr(dot + 1);
}

std::u16string IfExists(std::u16string path) { return win::PathFileExistsW(path) ? path : std::u16string(); }

// A none annotation gives a none object without a host call, and the annotation step then adds no
// reference for the record.
pdf::Object DictionaryOf(pdf::Annotation annotation) {
  if (annotation.IsNone()) return pdf::Object();
  return CallHost(pdf::DocModel::AnnotationDictionary, annotation);
}

/// The query of a movie URL after its player: the clip and the skin (the keys are not looked at).
void ReadQuery(const std::u16string& url, size_t question, PlayerFiles& files) {
  // Values are told apart by position: "p.swf?a=c.flv&b=s.swf" gives the clip "c.flv" and the skin
  // "s.swf". Without an ampersand the rest of the URL is the clip.
  const size_t equals = url.find(u'=', question);
  if (equals == std::u16string::npos) return;
  const size_t ampersand = url.find(u'&', equals);
  if (ampersand == std::u16string::npos) {
    files.media = url.substr(equals + 1);
    return;
  }
  files.media = url.substr(equals + 1, ampersand - equals - 1);
  if (const size_t skinEquals = url.find(u'=', ampersand); skinEquals != std::u16string::npos)
    files.skin = url.substr(skinEquals + 1);
}

}  // namespace

PlayerFiles PlayerFilesOfUrl(std::u16string url) {
  PlayerFiles files;
  if (const size_t prefix = url.find(kFileUrlPrefix); prefix != std::u16string::npos)
    url = url.substr(prefix + kFileUrlPrefix.size());
  const size_t question = url.find(u'?');
  if (question == std::u16string::npos) {
    const std::u16string movie = UnescapeQueryValueText(url);
    files.player = IfExists(movie);
    if (files.player.empty()) files.missingClip = movie;
    return files;
  }
  files.player = url.substr(0, question);
  if (url.find(u'=', question) == std::u16string::npos) return files;
  // The query is cut at its raw separators before unescaping, so an escaped ampersand stays inside
  // its value.
  ReadQuery(url, question, files);
  // The values are unescaped before their files are looked for: "a%26b.flv" is "a&b.flv".
  files.player = UnescapeQueryValueText(files.player);
  files.media = UnescapeQueryValueText(files.media);
  // A skin that is not found is dropped without a message, and the player is kept.
  if (!files.skin.empty()) files.skin = IfExists(UnescapeQueryValueText(files.skin));
  if (!win::PathFileExistsW(files.media)) files.missingClip = files.media;
  // Must follow the clip test, whose result it reads. A missing clip clears the player, so no
  // annotation is made and the clip is reported; a missing player alone ends without a message.
  if (!win::PathFileExistsW(files.player) || !files.missingClip.empty()) files.player.clear();
  return files;
}

PlayerFiles PlayerFilesOfLinkedFile(const std::u16string& linkedFile) {
  PlayerFiles files;
  if (!win::PathFileExistsW(linkedFile)) {
    files.missingClip = linkedFile;
    return files;
  }
  const std::u16string extension = ExtensionOf(linkedFile);
  // A Flash movie plays itself, so it takes the player's place and needs neither clip nor skin.
  if (win::EqualsIgnoreCase(extension, u"swf")) {
    files.player = linkedFile;
    return files;
  }
  const std::u16string skins = GetConverterInstallPath() + std::u16string(kSkinsFolder);
  if (!win::PathFileExistsW(skins)) return files;
  files.player = IfExists(skins + std::u16string(kDefaultPlayer));
  if (files.player.empty()) return files;
  files.skin = IfExists(skins + std::u16string(kDefaultSkin));
  if (win::EqualsIgnoreCase(extension, u"flv")) files.media = linkedFile;
  return files;
}

namespace {

// The conversion goes on without the clip; the user learns which one is missing.
void ReportMissingClip(const std::u16string& clip) {
  namespace box = addin::message_box;
  // Loading the strings or showing the box may fail; the error stops here so that it cannot end
  // the conversion.
  Swallow(ErrorKinds::Any, "ReportMissingClip", [&] {
    const std::u16string text =
        GetAddinString(g_spAddinStrings.Get(), addin::strings::ClipNotFound) + u" " + clip;
    ShowAddinMessageBox(0, text, GetAddinString(g_spAddinStrings.Get(), addin::strings::Caption),
                        box::Ok | box::IconWarning);
  });
}

}  // namespace

IEmbeddedPlayerAnnotations* MediaPlayerAnnotations() {
  // Made on the first call and shared by all callers, who must not delete it. The methods keep
  // their results in the record.
  static EmbeddedPlayers players;
  return &players;
}

void EmbeddedPlayers::WriteThreeDAnnotation(MediaAnnotParams& record, pdf::Page page, float pageHeight) {
  const float* box = record.annotRect;
  record.data3D = std::make_unique<C3DData>(box[0], box[1], box[2], box[3], false);
  C3DData& data = *record.data3D;
  com::IDispatch* control = record.control3D.Get();
  // The default view is read only once the model has been read; the script data does not depend on
  // either. The annotation is written even without a control.
  if (control != nullptr && Read3DModelData(data, control)) Read3DDefaultView(data, control);
  if (control != nullptr) Read3DScriptData(data, control);
  Write3DAnnotation(data, page, pageHeight, com::Ptr<com::IUnknown>(control));
  record.annotObj = DictionaryOf(data.m_annotation);
}

void EmbeddedPlayers::WriteRichMediaAnnotation(MediaAnnotParams& record, pdf::Page page, float pageHeight) {
  const float* box = record.annotRect;
  record.richMedia = std::make_unique<CRichMediaData>(box[0], box[1], box[2], box[3]);
  CRichMediaData& data = *record.richMedia;
  PlayerFiles files;
  if (!record.linkedFile.empty()) {
    files = PlayerFilesOfLinkedFile(record.linkedFile);
  } else if (record.playerControl) {
    const com::Dispatch player(record.playerControl);
    files.poster = player.Get<std::u16string>(controls::player::Base);
    const std::u16string url = player.Get<std::u16string>(controls::player::Movie);
    // PlayerFilesOfUrl returns a whole new set, which would wipe the poster read from the control,
    // so it is set aside and put back.
    const std::u16string poster = std::move(files.poster);
    files = PlayerFilesOfUrl(url);
    files.poster = poster;
  }
  // Comes before the early return, because a missing clip also leaves the player empty and would
  // otherwise go unreported.
  if (!files.missingClip.empty()) ReportMissingClip(files.missingClip);
  if (files.player.empty()) return;
  // BuildRichMediaAnnot receives only the data, so the page and the placement must be stored there
  // first.
  data.m_page = page;
  ComputeAnnotPlacement(data, files.player, files.media, files.skin, files.poster, pageHeight);
  BuildRichMediaAnnot(data);
  record.annotObj = DictionaryOf(data.m_annotation);
}

}  // namespace vlmx
