#include "standins/addin/media_dialog.h"

#include <optional>

#include "platform/addin/message_box.h"
#include "platform/addin/strings.h"
#include "platform/com/hresult.h"
#include "platform/win/files.h"
#include "standins/addin/poster_picture.h"
#include "standins/addin/session_hooks.h"
#include "standins/addin/string_table.h"
#include "standins/services/media_player/player_files.h"

namespace standins::addin {
namespace {

namespace md = ::addin::media_dialog;

constexpr uint32_t kWarning = ::addin::message_box::Ok | ::addin::message_box::IconWarning;

std::optional<MediaChoice>& Offered() {
  static std::optional<MediaChoice> offered;
  return offered;
}

/// Tells the user why the dialog does not take the choice; the dialog then closes as cancelled.
int32_t Refuse(std::u16string_view why) {
  AnswerMessage(why, AddinText(::addin::strings::Caption).value_or(u""), kWarning);
  return com::E_ABORT;
}

/// The clip's size, made smaller (in proportion) to fit the page.
void FitToPage(::addin::ITranscoderOptions& options) {
  const uint32_t width = options.GetWidth(), height = options.GetHeight();
  const auto largestWidth = static_cast<uint32_t>(std::max(options.GetLargestWidth(), 1));
  const auto largestHeight = static_cast<uint32_t>(std::max(options.GetLargestHeight(), 1));
  if (width <= largestWidth && height <= largestHeight) return;
  const double scale =
      std::min(static_cast<double>(largestWidth) / width, static_cast<double>(largestHeight) / height);
  options.SetSize(static_cast<uint32_t>(width * scale), static_cast<uint32_t>(height * scale), 0);
}

}  // namespace

void OfferMediaChoice(MediaChoice choice) { Offered() = std::move(choice); }
void WithdrawMediaChoice() { Offered().reset(); }

const com::MemberTable& MediaDialog::Members() {
  using M = com::Member<MediaDialog>;
  static const com::MemberTable table(u"AddinMediaDialog",
                                      {M::Method(u"Show", md::Show.id, &MediaDialog::Show)});
  return table;
}

int32_t MediaDialog::Show(com::Ptr<com::IUnknown> options) {
  const std::optional<MediaChoice> choice = std::exchange(Offered(), std::nullopt);
  if (!choice) return com::E_ABORT;
  const com::Ptr<::addin::ITranscoderOptions> media = options.TryAs<::addin::ITranscoderOptions>();
  if (!media) return com::E_NOINTERFACE;
  if (!win::PathFileExistsW(choice->clip)) return Refuse(u"The clip " + choice->clip + u" does not exist.");
  media->SetPaths(choice->clip.c_str(), choice->clip.c_str());
  media->SetSkinName(std::u16string(services::kSkinFile).c_str());
  if (media->DetermineMediaMode() == md::kModeNeedsTranscoding)
    return Refuse(u"The clip " + choice->clip +
                  u" would have to be transcoded, which is not possible here: only H.264 video in MP4, SWF "
                  u"movies and MP3 sound can be inserted.");
  FitToPage(*media);
  if (!choice->poster.empty()) {
    const win::HBITMAP poster = LoadPosterPicture(choice->poster);
    if (poster == 0)
      return Refuse(u"The poster picture " + choice->poster + u" is not a PNG picture that can be read.");
    media->SetPosterBitmap(poster);
  }
  return com::S_OK;
}

}  // namespace standins::addin
