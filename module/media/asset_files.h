// The files that a RichMedia annotation embeds (clip, player, skin) and the Names array of its
// Assets name tree.
#pragma once

#include <string>

#include "platform/pdf/handles.h"

namespace vlmx {

class CRichMediaData;

/// The Names array (indirect): name and file specification of the clip, the player and the skin,
/// in that order and unsorted, for each path that is not empty. The null object when the clip or
/// the player cannot be embedded; a skin that cannot be is left out.
pdf::Object BuildAssetNameArray(CRichMediaData& data);

/// An embedded-file stream holding all bytes of the file at a path (with its MIME type as
/// /Subtype when the table knows it), or the null object when the file cannot be read.
pdf::Object CreateEmbeddedFileStream(CRichMediaData& data, std::u16string path);

/// A file name as a PDF text string: FE FF and its UTF-16 code units, high byte first.
std::string FileNameText(const std::u16string& name);

}  // namespace vlmx
