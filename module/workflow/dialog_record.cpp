#include "module/workflow/dialog_record.h"

#include <cstdio>
#include <string>

#include "platform/win/files.h"

namespace vlmx {

void AppendDialogRecord(std::string_view text, std::u16string_view path) {
  const size_t slash = path.rfind(u'\\');
  if (path.empty() || slash == std::u16string_view::npos) return;
  const std::u16string file = std::u16string(path.substr(0, slash + 1)) + u"Dialogs.txt";
  // Text mode: the line end is CR LF on disk.
  std::FILE* stream = win::_wfopen(file, u"a+t");
  if (stream == nullptr) return;
  std::fwrite(text.data(), 1, text.size(), stream);
  std::fputc('\n', stream);
  std::fclose(stream);
}

}  // namespace vlmx
