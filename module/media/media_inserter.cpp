/*
 * Leads one media insertion from the add-in's dialog to a configured player control in the active
 * Word document. Run fixes the sequence, and its steps leave results in members that later steps
 * read: the screen resolution, the clip's path and size, the player and skin paths, the poster
 * file and the player URL. A failed status before the poster step ends the sequence, while a
 * failed insertion still goes on to the clean-up. Exceptions that escape a step are absorbed in
 * InsertMediaObject.
 */
#include "module/media/media_inserter.h"

#include <cmath>

#include "module/include/errors/swallow.h"
#include "module/include/host_library_loader.h"
#include "module/media/bitmap_writer.h"
#include "module/media/player_url.h"
#include "module/media/transcoder_options_info.h"
#include "module/workflow/addin_messages.h"
#include "module/workflow/converter_install_path.h"
#include "module/workflow/dispatch_call.h"
#include "module/workflow/file_paths.h"
#include "module/workflow/usage_event.h"
#include "platform/addin/application_info.h"
#include "platform/addin/message_box.h"
#include "platform/addin/prog_ids.h"
#include "platform/addin/settings.h"
#include "platform/addin/word_object.h"
#include "platform/com/class_factory.h"
#include "platform/com/error.h"
#include "platform/com/variant.h"
#include "platform/controls/player_control.h"
#include "platform/win/case.h"
#include "platform/win/files.h"
#include "platform/win/screen.h"
#include "platform/win/shell_execute.h"
#include "platform/win/temp_folder.h"

namespace vlmx {
namespace {

namespace ids = addin::strings;
namespace mb = addin::message_box;

constexpr uint32_t kWarning = mb::Ok | mb::IconWarning;
constexpr uint32_t kWarningOkCancel = mb::OkCancel | mb::IconWarning;
constexpr int32_t kShowNormal = 5;
constexpr std::u16string_view kMediaHelpPage = u"https://vellumix.example/help/inserting-media";
constexpr std::u16string_view kPosterPrefix = u"PndM";
constexpr float kPointsPerInch = 72.0f;
// Office's tri-state properties, such as LockAspectRatio, use -1 for true, not 1.
constexpr int32_t kTrue = -1;
constexpr std::u16string_view kSkinsFolder = u"\\Multimedia Skins\\";
constexpr std::u16string_view kPlayersFolder = u"Players\\";
constexpr std::u16string_view kVideoPlayer = u"ClipStage.swf";
constexpr std::u16string_view kSoundPlayer = u"SoundStage.swf";

com::Dispatch ChildOf(const com::Dispatch& object, std::u16string_view name) {
  return com::Dispatch(object.Get<com::Ptr<com::IDispatch>>(name));
}

/// A child object of the add-in's Word object, asked for an interface; E_NOINTERFACE leaves it empty.
template <typename I>
com::Dispatch AddinChild(const com::Dispatch& word, addin::Method method) {
  const com::Ptr<com::IDispatch> child = CallMethod<com::Ptr<com::IDispatch>>(word.Raw(), method);
  if (!child) return com::Dispatch();
  void* face = nullptr;
  const com::HRESULT hr = child->QueryInterface(I::Iid, &face);
  if (hr == com::E_NOINTERFACE) return com::Dispatch();
  if (com::FAILED(hr)) throw com::Error(hr, "add-in child object");
  // QueryInterface has already added a reference, so the pointer is adopted; adding another would
  // leak the object.
  return com::Dispatch(com::Ptr<com::IDispatch>::Adopt(static_cast<I*>(face)));
}

com::Dispatch CreateByProgId(std::u16string_view progId) {
  return com::Dispatch(com::CreateInstance<com::IDispatch>(progId));
}

// "C:\clips\intro.mp4" gives "mp4", without the dot; a path with no dot comes back whole.
std::u16string ExtensionOf(std::u16string_view path) {
  const size_t dot = path.rfind(u'.');
  return std::u16string(dot == std::u16string_view::npos ? path : path.substr(dot + 1));
}

}  // namespace

// The reference is given back here and not at the end of Run, which has several early returns; it
// is null when Run stopped before CreateTranscoderOptions.
CMediaInserter::~CMediaInserter() {
  if (options_ != nullptr) options_->Release();
}

void CMediaInserter::InsertMediaObject(com::IDispatch* application) {
  if (application == nullptr) return;
  Swallow(ErrorKinds::Any, "InsertMediaObject", [&] { Run(application); });
}

void CMediaInserter::Run(com::IDispatch* application) {
  application_ = com::Dispatch(com::Ptr<com::IDispatch>(application));
  document_ = ChildOf(application_, u"ActiveDocument");
  window_ = ChildOf(document_, u"ActiveWindow");
  selection_ = ChildOf(window_, u"Selection");
  // The add-in objects come first because the messages of the later steps need strings_ and
  // addinWord_; a failure to create them therefore ends the run without a message.
  if (com::FAILED(CreateAddinObjects()) || com::FAILED(CheckPlayerControl())) return;
  if (!g_HostLibraryLoaderState.hostLoadAttempted) EnsureHostLibraryLoaded(g_HostLibraryLoaderState, false);
  if (!g_HostLibraryLoaderState.hostLoadAttempted) return ShowMessageById(ids::MediaNotInserted, kWarning);
  SendInsertMediaEvent();
  CreateTranscoderOptions();
  if (com::FAILED(ShowMediaDialog()) || com::FAILED(ReadTranscoderOptions()) ||
      com::FAILED(ResolvePlayerPaths()))
    return;
  // The poster and the URL must be ready before the control is inserted, since ConfigurePlayer
  // hands both to it.
  WritePosterBitmap();
  BuildPlayerUrl();
  // The status is not tested, so that CleanUp also runs after a failed insertion.
  InsertPlayerControl();
  CleanUp();
}

com::HRESULT CMediaInserter::CreateAddinObjects() {
  try {
    applicationInfo_ = CreateByProgId(addin::kApplicationInfoProgId);
    const std::u16string version = application_.Get<std::u16string>(u"Version");
    // Word version "16.0" is passed on as the tag "w16.0".
    applicationInfo_.Call(addin::application_info::SetWordTag.id, u"w" + version);
    addinWord_ = CreateByProgId(addin::kWordProgId);
    strings_ = AddinChild<addin::IAddinStrings>(addinWord_, addin::word_object::StringsObject);
    settings_ = AddinChild<addin::IAddinSettings>(addinWord_, addin::word_object::SettingsObject);
    mediaDialog_ = AddinChild<addin::IAddinMediaDialog>(addinWord_, addin::media_dialog::DialogObject);
    statusDialog_ = CreateByProgId(addin::kStatusDialogProgId);
    // AddinChild can return an empty object without throwing, so the three children that later
    // steps depend on are tested here.
    return strings_ && settings_ && mediaDialog_ ? com::S_OK : com::E_FAIL;
  } catch (const std::exception&) {
    return com::E_FAIL;
  }
}

// Creates a player control outside the document merely to learn whether it can be created and is
// recent enough. Each failure shows its own message here, so Run just stops on the returned
// status.
com::HRESULT CMediaInserter::CheckPlayerControl() {
  com::HRESULT created = com::S_OK;
  try {
    player_ = com::Dispatch(
        com::CreateInstance<controls::IGlintPlayer>(controls::kPlayerProgId).As<com::IDispatch>());
  } catch (const com::Error& error) {
    created = error.Code();
  }
  // A refused creation is kept apart from a missing player: its message has a Cancel button, and
  // OK opens the help page. The insertion ends with either answer.
  if (created == com::E_ACCESSDENIED) {
    const std::u16string text = GetAddinString(strings_.Raw(), ids::PlayerAccessDenied);
    const std::u16string caption = GetAddinString(strings_.Raw(), ids::Caption);
    if (CallMethod<int32_t>(addinWord_.Raw(), addin::word_object::Message, 0, text, caption,
                            static_cast<int32_t>(kWarningOkCancel)) == mb::IdOk)
      win::ShellExecuteW(nullptr, u"", kMediaHelpPage, nullptr, nullptr, kShowNormal);
    return created;
  }
  if (com::FAILED(created) || !player_) {
    ShowMessageById(ids::PlayerMissing, kWarning);
    return com::E_FAIL;
  }
  // A COM failure while reading the version becomes an empty optional and is then handled like a
  // missing player.
  const std::optional<int32_t> version =
      SwallowOr(ErrorKinds::Com, "CheckPlayerControl", std::optional<int32_t>(),
                [&] { return std::optional(player_.Get<int32_t>(controls::player::GlintVersion)); });
  if (!version) {
    ShowMessageById(ids::PlayerMissing, kWarning);
    return com::E_FAIL;
  }
  // The major version sits in the upper 16 bits; the comparison is signed.
  if ((*version & ~0xFFFF) >= (controls::player::kLowestMajorVersion << 16)) return com::S_OK;
  // The minor part has been masked off before the comparison: 0x000B0102 counts as 0x000B0000.
  ShowMessageById(ids::PlayerMissing, kWarning);
  return com::E_FAIL;
}

void CMediaInserter::CreateTranscoderOptions() {
  options_ = new CTranscoderOptionsInfo();
  const com::Dispatch setup = ChildOf(document_, u"PageSetup");
  // The clip may fill at most the area between the margins. A page 612 points wide with margins of
  // 72 leaves 468 points, or 6.5 inches, which is 624 pixels at 96 dpi.
  const float textWidth =
      setup.Get<float>(u"PageWidth") - setup.Get<float>(u"LeftMargin") - setup.Get<float>(u"RightMargin");
  const float textHeight =
      setup.Get<float>(u"PageHeight") - setup.Get<float>(u"TopMargin") - setup.Get<float>(u"BottomMargin");
  // Both resolutions stay in members because ReadTranscoderOptions needs the same values to turn
  // pixels back into points.
  horizontalDpi_ = win::GetScreenDeviceCaps(win::LOGPIXELSX);
  verticalDpi_ = win::GetScreenDeviceCaps(win::LOGPIXELSY);
  options_->SetLargestSize(
      static_cast<int32_t>(static_cast<float>(textWidth / 72.0) * static_cast<float>(horizontalDpi_)),
      static_cast<int32_t>(static_cast<float>(textHeight / 72.0) * static_cast<float>(verticalDpi_)));
}

com::HRESULT CMediaInserter::ShowMediaDialog() {
  // The dialog receives the options object itself, and ReadTranscoderOptions takes the choices
  // from that same object afterwards.
  const auto hr = static_cast<com::HRESULT>(
      CallMethod<int32_t>(mediaDialog_.Raw(), addin::media_dialog::Show, com::Ptr<com::IUnknown>(options_)));
  // E_ABORT ends the insertion silently; other failures are reported.
  if (com::FAILED(hr) && hr != com::E_ABORT) ShowMessageById(ids::MediaNotInserted, kWarning);
  return hr;
}

com::HRESULT CMediaInserter::ReadTranscoderOptions() {
  mediaPath_ = options_->GetMediaPath().Str();
  // The file is checked before anything is derived from its path, so the later steps work with a
  // clip that existed at this point.
  if (!win::PathFileExistsW(mediaPath_)) {
    ShowMessageById(ids::MediaNotInserted, kWarning);
    return com::E_FAIL;
  }
  extension_ = ExtensionOf(mediaPath_);
  posterBitmap_ = options_->GetPosterBitmap();
  mediaMode_ = options_->GetMode();
  skinFileName_ = options_->GetSkinName().Str();
  mediaHeight_ = options_->GetHeight();
  mediaWidth_ = options_->GetWidth();
  // Reverses the pixel conversion of CreateTranscoderOptions, as Word sizes shapes in points: 640
  // pixels at 96 dpi become 480 points.
  controlWidth_ =
      static_cast<float>(static_cast<float>(mediaWidth_) / static_cast<float>(horizontalDpi_) * 72.0);
  controlHeight_ =
      static_cast<float>(static_cast<float>(mediaHeight_) / static_cast<float>(verticalDpi_) * 72.0);
  return com::S_OK;
}

com::HRESULT CMediaInserter::ResolvePlayerPaths() {
  // An swf clip is loaded directly, so it needs neither player nor skin, and those paths stay
  // empty. BuildPlayerUrl repeats this test and must agree with it.
  if (win::EqualsIgnoreCase(extension_, u"swf")) return com::S_OK;
  const std::u16string skins = GetConverterInstallPath() + std::u16string(kSkinsFolder);
  skinPath_ = skins + skinFileName_;
  // mp3 selects the sound player; any other extension that gets here selects the video player.
  playerFileName_ = win::EqualsIgnoreCase(extension_, u"mp3") ? kSoundPlayer : kVideoPlayer;
  playerPath_ = skins + std::u16string(kPlayersFolder) + playerFileName_;
  // The player file alone is required to exist; the skin path is passed on unchecked.
  if (win::PathFileExistsW(playerPath_)) return com::S_OK;
  ShowMessageById(ids::PlayerFileMissing, kWarning);
  return com::E_FAIL;
}

// The poster is optional: on each early return posterPath_ stays empty and ConfigurePlayer leaves
// the control's Base property alone.
void CMediaInserter::WritePosterBitmap() {
  if (posterBitmap_ == 0) return;
  std::u16string unique;
  if (win::GetTempFileNameW(win::GetTempPathW(), kPosterPrefix, 0, &unique) == 0) return;
  const std::u16string path = RemoveExtension(unique) + u".bmp";
  // With a unique number of 0, GetTempFileNameW creates the file as well as naming it. That empty
  // file is removed because the bitmap goes under the same name with a .bmp extension.
  DeleteFileIfExists(unique);
  // The path is recorded after a successful save, so the control never gets the name of a poster
  // that failed to write.
  if (SaveBitmapAsBmp(path, posterBitmap_)) posterPath_ = path;
}

void CMediaInserter::BuildPlayerUrl() {
  // An swf clip is the movie itself; otherwise the movie is the player file, and the clip and skin
  // go along as its parameters.
  if (win::EqualsIgnoreCase(extension_, u"swf")) {
    playerUrl_ = BuildPlayerUrlFor(mediaPath_);
    return;
  }
  playerUrl_ = BuildPlayerUrlFor(playerPath_, mediaPath_, skinPath_);
}

com::HRESULT CMediaInserter::InsertPlayerControl() {
  com::HRESULT added = com::S_OK;
  try {
    const com::Dispatch shapes = ChildOf(selection_, u"InlineShapes");
    const com::Omitted omitted;
    // The arguments are positional. The class is given in place of a file name, LinkToFile is 0,
    // and with the final Range omitted Word chooses the place from the selection's collection.
    shape_ = com::Dispatch(shapes.Call<com::Ptr<com::IDispatch>>(
        u"AddOLEObject", std::u16string(controls::kPlayerProgId), omitted, int16_t{0}, omitted, omitted,
        omitted, omitted, omitted));
  } catch (const com::Error& error) {
    added = error.Code();
  }
  // Lets go of the trial control from CheckPlayerControl; ConfigurePlayer stores the inserted one
  // in the same member.
  player_ = com::Dispatch();
  if (com::FAILED(added) || !shape_) {
    controlMissing_ = true;
    if (mediaMode_ == addin::media_dialog::kModeUnset) removeMedia_ = true;
    ShowMessageById(ids::MediaNotInserted, kWarning);
    return com::E_FAIL;
  }
  // A control that was inserted but could not be configured yields E_FAIL without a message.
  try {
    ConfigurePlayer();
  } catch (const std::exception&) {
    if (mediaMode_ == addin::media_dialog::kModeUnset) removeMedia_ = true;
    return com::E_FAIL;
  }
  return added;
}

void CMediaInserter::ConfigurePlayer() {
  const com::Dispatch format = ChildOf(shape_, u"OLEFormat");
  const com::Ptr<com::IDispatch> object = format.Get<com::Ptr<com::IDispatch>>(u"Object");
  // The exception ends the configuration and is turned into a status by InsertPlayerControl.
  if (!object) throw com::Error(com::E_POINTER, "the player control");
  player_ = com::Dispatch(object.As<controls::IGlintPlayer>().As<com::IDispatch>());
  if (!posterPath_.empty()) player_.Put(controls::player::Base, posterPath_);
  player_.Call(controls::player::LoadMovie, int32_t{0}, playerUrl_);
  player_.Put(controls::player::BackgroundColor, int32_t{0});
  // The value is read first and written back last, so the switching leaves the icon setting as it
  // was.
  const bool asIcon = format.Get<bool>(u"DisplayAsIcon");
  format.Put(u"DisplayAsIcon", true);
  format.Put(u"DisplayAsIcon", asIcon);
  shape_.Put(u"Width", controlWidth_);
  shape_.Put(u"Height", controlHeight_);
  // Locked after both sizes are set, so the ratio kept is that of the clip's own width and height.
  shape_.Put(u"LockAspectRatio", kTrue);
}

void CMediaInserter::ShowMessageById(addin::strings::StringId text, uint32_t flags) {
  // Without the string table there is no text to show; the exception ends the whole run in
  // InsertMediaObject.
  if (!strings_) throw com::Error(com::E_POINTER, "ShowMessageById");
  const std::u16string message = GetAddinString(strings_.Raw(), text);
  const std::u16string caption = GetAddinString(strings_.Raw(), ids::Caption);
  CallMethod<int32_t>(addinWord_.Raw(), addin::word_object::Message, 0, message, caption,
                      static_cast<int32_t>(flags));
}

void CMediaInserter::SendInsertMediaEvent() {
  // Failures are absorbed here so that reporting cannot stop the insertion. The event goes out
  // before the dialog opens, so a cancelled dialog is counted too.
  Swallow(ErrorKinds::Any, "SendInsertMediaEvent", [&] {
    CUsageEvent event;
    event.SetAddinObjects(com::Ptr<com::IDispatch>(statusDialog_.Raw()),
                          com::Ptr<com::IDispatch>(settings_.Raw()));
    event.Send(com::Bstr(u"Insert_Media"), com::Bstr(u"Word"), com::Bstr(u"Vellumix_Menu"));
  });
}

void CMediaInserter::CleanUp() {
  if (controlMissing_ && shape_) shape_.Call(u"Delete");
  // removeMedia_ is set solely on the failure paths of InsertPlayerControl, so a clip behind a
  // working control keeps its file.
  if (removeMedia_ && mediaMode_ == addin::media_dialog::kModeUnset) DeleteFileIfExists(mediaPath_);
}

}  // namespace vlmx
