/*
 * Decides whether a floating shape holds a 3D control or playable media and, if so, builds the
 * matching data object on the element. Both entry points take the annotation rectangle from the
 * element's m_box, so the page box has to be computed before they are called. The media path first
 * fills text slots with the player, skin and clip it finds, and creates the CRichMediaData only
 * once the needed files are known to exist. Errors end the step they occur in and do not reach the
 * caller.
 */
#include "module/capture/floating_shape_media.h"

#include <algorithm>
#include <memory>
#include <string>

#include "module/capture/player_movie_paths.h"
#include "module/include/errors/swallow.h"
#include "module/marking/doc_prep_context.h"
#include "module/media/c3d_data.h"
#include "module/media/rich_media_data.h"
#include "module/media/three_d_read_back.h"
#include "module/structmodel/shapes.h"
#include "module/workflow/converter_install_path.h"
#include "platform/controls/player_control.h"
#include "platform/controls/three_d_control.h"
#include "platform/win/files.h"
#include "platform/word/all.h"

namespace vlmx {

namespace {

/// The annotation of a shape's object lies this far inside its page box.
constexpr float kInset = 4.0f;
// The backslashes at both ends let the parts be joined by plain appending: an install path
// "C:\App" leads to "C:\App\Multimedia Skins\Players\ClipStage.swf".
constexpr std::u16string_view kSkinsFolder = u"\\Multimedia Skins\\";
constexpr std::u16string_view kDefaultPlayer = u"Players\\ClipStage.swf";
constexpr std::u16string_view kDefaultSkin = u"ControlBarBasic.swf";

/// The text after the last "." (the whole text without one), in lower case.
std::u16string LowerExtension(const std::u16string& path) {
  // The dot is searched in the whole path, so "C:\a.b\clip" yields "b\clip", which matches no
  // known extension.
  const size_t dot = path.rfind(u'.');
  std::u16string extension = dot == std::u16string::npos ? path : path.substr(dot + 1);
  std::transform(extension.begin(), extension.end(), extension.begin(), [](char16_t c) {
    // Only A to Z are changed, which is enough for comparing with "swf" and "flv" and does not
    // depend on the locale.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
  });
  return extension;
}

std::u16string SkinsFolder() {
  std::u16string folder = GetConverterInstallPath();
  folder.append(kSkinsFolder);
  return folder;
}

std::u16string UnderFolder(const std::u16string& folder, std::u16string_view name) {
  std::u16string path;
  path.reserve(folder.size() + name.size());
  path.append(folder).append(name);
  return path;
}

void SetMediaText(CNonInlineShape& element, size_t slot, std::u16string text) {
  element.m_mediaTexts[slot] = std::move(text);
}

/// A linked SWF plays itself; a linked FLV plays in the default player. True when playable.
bool TakeLinkedMedia(const word::Shape& shape, CNonInlineShape& element) {
  const std::u16string path = shape.LinkFormat().SourceFullName();
  const std::u16string extension = LowerExtension(path);
  // An SWF needs neither the default player nor a skin, so those files are not looked for and the
  // media and skin slots stay empty.
  if (extension == u"swf") {
    if (!win::PathFileExistsW(path)) return false;
    SetMediaText(element, media_text::Player, path);
    return true;
  }
  const std::u16string folder = SkinsFolder();
  // The default player and skin are stored before the checks, so these slots can be filled even
  // when false is returned; the caller sets m_richMediaFlag only on true.
  SetMediaText(element, media_text::Player, UnderFolder(folder, kDefaultPlayer));
  SetMediaText(element, media_text::Skin, UnderFolder(folder, kDefaultSkin));
  if (extension != u"flv" || !win::PathFileExistsW(folder) || !win::PathFileExistsW(path)) return false;
  SetMediaText(element, media_text::Media, path);
  return true;
}

/// An embedded player control: the files its movie address names. True when playable.
bool TakePlayerControl(const word::Shape& shape, CNonInlineShape& element) {
  const word::OLEFormat ole = shape.OLEFormat();
  // The null test must come first, because ProgID is read through `ole`.
  if (!ole || ole.ProgID().find(controls::kPlayerProgIdStem) == std::u16string::npos) return false;
  const com::Ptr<controls::IGlintPlayer> player = ole.Object().TryAs<controls::IGlintPlayer>();
  if (!player) return false;
  const com::Dispatch face(com::Ptr<com::IDispatch>(player.Get()));
  SetMediaText(element, media_text::Poster, face.Get<std::u16string>(controls::player::Base));
  const PlayerMoviePaths paths = SplitPlayerMovie(face.Get<std::u16string>(controls::player::Movie));
  if (!paths.usable) return false;
  if (!win::PathFileExistsW(paths.player)) return false;
  // The media file has to exist only if the movie address had a query; without one, the player
  // file alone decides.
  if (paths.hasQuery && !win::PathFileExistsW(paths.media)) return false;
  SetMediaText(element, media_text::Player, paths.player);
  SetMediaText(element, media_text::Media, paths.media);
  SetMediaText(element, media_text::Skin, paths.skin);
  return true;
}

bool FindPlayableMedia(const word::Shape& shape, CNonInlineShape& element) {
  // A linked object is judged by its source file; every other shape type is tried as an embedded
  // player control.
  if (shape.Type() == word::MsoShapeType::LinkedOleObject) return TakeLinkedMedia(shape, element);
  return TakePlayerControl(shape, element);
}

}  // namespace

void AcquireFloatingShape3D(DocPrepContext& /*context*/, const word::Shape& shape, CNonInlineShape& element) {
  Swallow(ErrorKinds::Any, "AcquireFloatingShape", [&] {
    const word::OLEFormat ole = shape.OLEFormat();
    if (!ole || ole.ClassType() != controls::k3DControlClass) return;
    const com::Ptr<controls::I3DControl> control = ole.Object().TryAs<controls::I3DControl>();
    // The throw is caught by the enclosing Swallow and ends the step before any 3D data is made.
    if (!control) throw com::Error(com::E_NOINTERFACE, "not the 3D control");
    const float* box = element.m_box;
    // The rectangle shrinks by 4 on each side: a box of 100, 200, 300, 400 becomes 104, 204, 296,
    // 396.
    element.m_3dData =
        std::make_unique<C3DData>(box[0] + kInset, box[1] + kInset, box[2] - kInset, box[3] - kInset, true);
    const com::Ptr<com::IDispatch> dispatch = control.TryAs<com::IDispatch>();
    element.m_3dControl = com::Ptr<com::IUnknown>(dispatch.Get());
    C3DData& data = *element.m_3dData;
    // The default view belongs to the content: a control without a model gives neither.
    Swallow(ErrorKinds::Any, "AcquireFloatingShape", [&] {
      if (Read3DModelData(data, dispatch.Get())) Read3DDefaultView(data, dispatch.Get());
    });
    // The script has its own guard, so it is still read when the model or the view fails.
    Swallow(ErrorKinds::Any, "AcquireFloatingShape", [&] { Read3DScriptData(data, dispatch.Get()); });
  });
}

void AcquireFloatingShapeMedia(DocPrepContext& /*context*/, const word::Shape& shape,
                               CNonInlineShape& element) {
  Swallow(ErrorKinds::Any, "AcquireFloatingShape", [&] {
    // The slots are emptied first so that a shape without media does not keep earlier texts.
    SetMediaText(element, media_text::Media, std::u16string());
    SetMediaText(element, media_text::Player, std::u16string());
    SetMediaText(element, media_text::Skin, std::u16string());
    if (!FindPlayableMedia(shape, element)) return;
    element.m_richMediaFlag = 1;
    const float* box = element.m_box;
    element.m_richMedia =
        std::make_unique<CRichMediaData>(box[0] + kInset, box[1] + kInset, box[2] - kInset, box[3] - kInset);
    element.m_richMedia->m_makeElement = 1;
  });
}

}  // namespace vlmx
