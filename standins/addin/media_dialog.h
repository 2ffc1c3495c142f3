// The add-in's media dialog: the user's choice of a clip and a poster picture, which the runner of
// the add-in (the command line, a test) offers in place of the dialog's window. It classifies the
// clip through the options and refuses one that would need transcoding.
#pragma once

#include <cstdint>
#include <string>

#include "platform/addin/media_dialog.h"
#include "platform/com/dispatch_object.h"

namespace standins::addin {

/// What the user would choose in the dialog: Windows paths; an empty poster means none.
struct MediaChoice {
  std::u16string clip;
  std::u16string poster;
};

/// The next dialog takes this choice; without one it is cancelled.
void OfferMediaChoice(MediaChoice choice);
void WithdrawMediaChoice();

class MediaDialog : public com::DispatchObject<MediaDialog, ::addin::IAddinMediaDialog> {
 public:
  static const com::MemberTable& Members();

  /// Fills the options from the offered choice: S_OK, or E_ABORT when there is none or the dialog
  /// refused it (it said why in a message).
  int32_t Show(com::Ptr<com::IUnknown> options);
};

}  // namespace standins::addin
