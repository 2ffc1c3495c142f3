/*
 * Builds the registry contents on first use and saves what later differs from the built-in values.
 * Loading fills one tree as the fixed base and another as the live contents, then replays the
 * user's file on the second. Saving turns the difference between the two trees back into .reg
 * text.
 */
#include "platform/win/registry/store.h"

#include <cstdio>

#include "platform/win/registry/builtins.h"
#include "platform/win/registry/overlay_file.h"
#include "platform/win/registry/reg_file.h"

namespace win::registry {

namespace {

Tree TreeOf(const Operations& operations) {
  Tree tree;
  for (const Operation& operation : operations) Apply(tree, operation);
  return tree;
}

void Warn(const std::string& message) { std::fprintf(stderr, "vellumix: %s\n", message.c_str()); }

}  // namespace

Store& Store::Instance() {
  static Store store;
  return store;
}

Tree& Store::Contents() {
  EnsureLoaded();
  return contents_;
}

const std::optional<std::string>& Store::LoadError() {
  EnsureLoaded();
  return loadError_;
}

const std::string& Store::FilePath() {
  EnsureLoaded();
  return filePath_;
}

void Store::EnsureLoaded() {
  if (loaded_) return;
  loaded_ = true;
  const Operations builtin = BuiltinValues();
  builtin_ = TreeOf(builtin);
  // Built anew instead of copied from builtin_: a copied Tree would share its keys through
  // shared_ptr, and edits would reach the base.
  contents_ = TreeOf(builtin);
  filePath_ = OverlayFilePath();
  OverlayContents overlay = filePath_.empty() ? OverlayContents{} : ReadOverlayFile(filePath_);
  loadError_ = overlay.error;
  // A file that could not be read is not overwritten later.
  writable_ = !filePath_.empty() && !loadError_;
  if (loadError_) Warn(*loadError_ + " (the file is ignored and left as it is)");
  for (const Operation& operation : overlay.operations) Apply(contents_, operation);
  // Taken from the trees, not from the file's own bytes, so Persist writes nothing until the
  // contents change.
  lastWritten_ = WriteRegFile(Difference(builtin_, contents_));
}

void Store::Persist() {
  EnsureLoaded();
  if (!writable_) return;
  std::string text = WriteRegFile(Difference(builtin_, contents_));
  if (text == lastWritten_) return;
  if (auto failure = ReplaceOverlayFile(filePath_, text)) {
    Warn("cannot save the settings: " + *failure);
    return;
  }
  // Set after a successful save, so a failed one is tried again by the next Persist.
  lastWritten_ = std::move(text);
}

void Store::Reload() {
  generation_.fetch_add(1, std::memory_order_acq_rel);
  loaded_ = false;
  EnsureLoaded();
}

}  // namespace win::registry
