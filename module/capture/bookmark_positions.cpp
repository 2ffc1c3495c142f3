#include "module/capture/bookmark_positions.h"

#include "module/capture/word_information.h"
#include "module/include/errors/swallow.h"
#include "platform/word/bookmarks.h"
#include "platform/word/document.h"
#include "platform/word/paragraphs.h"
#include "platform/word/range.h"

namespace vlmx {

namespace {

using word::WdInformation;

/// The value of a second corner that a range of fewer than two characters does not have.
constexpr float kNoSecondCorner = -1.0f;

}  // namespace

BookmarkPosition ReadBookmarkPosition(const word::Bookmark& bookmark) {
  const word::Range range = bookmark.Range();
  BookmarkPosition position;
  position.locator = range.Paragraphs().Item(1).ID();
  position.page = InformationInt(range, WdInformation::ActiveEndPageNumber);
  position.x = InformationFloat(range, WdInformation::HorizontalPositionRelativeToPage);
  position.y = InformationFloat(range, WdInformation::VerticalPositionRelativeToPage);
  position.secondX = position.secondY = kNoSecondCorner;
  const word::Characters characters = range.Characters();
  if (characters.Count() > 1) {
    const word::Range second = characters.Item(2);
    position.secondY = InformationFloat(second, WdInformation::VerticalPositionRelativeToPage);
    position.secondX = InformationFloat(second, WdInformation::HorizontalPositionRelativeToPage);
  }
  return position;
}

com::HRESULT CollectBookmarks(const word::Document& document, bool wordBookmarksOption,
                              BookmarkPositionMap& positions) {
  if (!wordBookmarksOption) return com::S_OK;
  const bool walked = Swallow(ErrorKinds::Com, "CollectBookmarks", [&] {
    const word::Bookmarks bookmarks = document.Bookmarks();
    const int32_t count = bookmarks.Count();
    for (int32_t i = 1; i <= count; ++i) {
      Swallow(ErrorKinds::Com, "CollectBookmarks", [&] {
        BookmarkPosition position = ReadBookmarkPosition(bookmarks.Item(i));
        std::u16string key = position.locator;
        positions.insert_or_assign(std::move(key), std::move(position));
      });
    }
  });
  return walked ? com::S_OK : com::E_FAIL;
}

}  // namespace vlmx
