/*
 * Builds a RichMedia annotation from a record and adds it to the record's page.
 * BuildRichMediaAnnot sets the order, and the record carries results from step to step: names are
 * derived before the assets and parameters use them, the activation dictionary exists before the
 * settings fill it, the asset array before the configuration indexes it, and the views before the
 * activation refers to one. A missing player or null content ends the work before the page is
 * touched.
 */
#include "module/media/rich_media_annotation.h"

#include <string>

#include "module/include/errors/swallow.h"
#include "module/include/hft_table.h"
#include "module/include/host_frame.h"
#include "module/media/asset_files.h"
#include "module/media/cos_builders.h"
#include "module/media/host_holds.h"
#include "module/media/rich_media_data.h"
#include "module/structmodel/pdf_text.h"
#include "module/structmodel/struct_atoms.h"
#include "platform/pdf/doc_model.h"
#include "platform/pdf/pdf_obj.h"
#include "platform/pdf/positions.h"
#include "platform/pdf/struct_write.h"

namespace vlmx {

namespace {

/// Numbers the annotations of the process: "NM" is "RM" and this number.
int32_t g_nRichMediaCounter = 1;

/// Print and ReadOnly.
constexpr int32_t kAnnotationFlags = 68;
/// Element 1 of the Names array: the first pair's file specification.
constexpr int32_t kFirstAssetSpec = 1;
/// Element 3: the second pair's, the player's when the clip came first.
constexpr int32_t kSecondAssetSpec = 3;

// A path without the separator is returned whole; one that ends in it gives an empty name.
std::u16string AfterLast(const std::u16string& path, char16_t separator) {
  const size_t at = path.rfind(separator);
  return at == std::u16string::npos ? path : path.substr(at + 1);
}

// One forward slash anywhere decides the separator, so backslashes after the last slash stay in
// the name: "a/b\c.swf" gives "b\c.swf".
std::u16string PlayerNameOf(const std::u16string& path) {
  return path.find(u'/') != std::u16string::npos ? AfterLast(path, u'/') : AfterLast(path, u'\\');
}

bool IsMp3(const std::u16string& name) {
  const size_t dot = name.rfind(u'.');
  if (dot == std::u16string::npos) return false;
  std::u16string extension = name.substr(dot);
  // Only ASCII capitals are lowered, in a copy, so "Song.MP3" matches while the name keeps its
  // case for the asset and the parameters.
  for (char16_t& c : extension) c = c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c;
  return extension == u".mp3";
}

void DeriveNames(CRichMediaData& data) {
  data.m_playerName = PlayerNameOf(data.m_playerPath);
  data.m_mediaName = AfterLast(data.m_mediaPath, u'\\');
  // Only an .mp3 name changes the kind here. An empty clip name has no extension, so the Glint
  // kind set by BuildRichMediaAnnot survives.
  if (IsMp3(data.m_mediaName)) data.m_contentKind = RichMediaContentKind::Sound;
  if (!data.m_skinPath.empty()) data.m_skinName = AfterLast(data.m_skinPath, u'\\');
  // For the clip "a.mp4" and the skin "s.swf" this starts "source=a.mp4&skin=s.swf". The
  // parameters carry file names without folders, so m_mediaName and m_skinName must be set first.
  data.m_playerParams = u"source=" + data.m_mediaName + u"&skin=" + data.m_skinName +
                        u"&skinAutoHide=true&skinBackgroundAlpha=0.75";
}

const char* ConfigurationSubtype(RichMediaContentKind kind) {
  switch (kind) {
    case RichMediaContentKind::Sound:
      return "Sound";
    case RichMediaContentKind::Glint:
      return "Glint";
    default:
      return "Video";
  }
}

// The least and most values are the limits of the window side, and the default lies between them,
// as in 480 within 100 to 600.
pdf::Object Range(pdf::ObjDocument document, int32_t defaultValue, int32_t least, int32_t most) {
  const pdf::Object range = cos::NewDict(document, false, 3);
  cos::PutInt(range, "Default", defaultValue);
  cos::PutInt(range, "Min", least);
  cos::PutInt(range, "Max", most);
  return range;
}

pdf::Object Presentation(pdf::ObjDocument document) {
  const pdf::Object window = cos::NewDict(document, false, 2);
  cos::Put(window, "Height", Range(document, 480, 100, 600));
  cos::Put(window, "Width", Range(document, 640, 100, 800));
  const pdf::Object presentation = cos::NewDict(document, false, 4);
  cos::PutBool(presentation, "Toolbar", false);
  cos::PutBool(presentation, "NavigationPane", false);
  cos::PutName(presentation, "Style", "Embedded");
  cos::Put(presentation, "Window", window);
  return presentation;
}

pdf::Object RectArray(pdf::ObjDocument document, const pdf::FixedRect& rect) {
  const pdf::Object array = CallHost(pdf::PdfObj::NewArray, document, true, 4);
  // A PDF rectangle lists the lower left corner and then the upper right one, which is not the
  // usual left, top, right, bottom order.
  for (const pdf::Fixed value : {rect.left, rect.bottom, rect.right, rect.top})
    cos::Append(array, cos::FixedNumber(document, value));
  return array;
}

pdf::Object NewAnnotationDictionary(const CRichMediaData& data) {
  const pdf::Object dict = CallHost(pdf::PdfObj::NewDictionary, data.m_document, true, 10);
  cos::PutName(dict, "Type", "Annot");
  cos::PutName(dict, "Subtype", "RichMedia");
  // The flags add up from bits of the PDF standard: 4 for Print and 64 for ReadOnly.
  cos::PutInt(dict, "F", kAnnotationFlags);
  // The text is ASCII, the same in every ANSI code page.
  cos::Put(dict, "NM", cos::String(data.m_document, "RM" + std::to_string(g_nRichMediaCounter)));
  return dict;
}

void AddPosterAndAppearance(CRichMediaData& data) {
  // The hold is declared outside the guarded step, so it outlives the step's host frame and covers
  // an error raised while the appearance is written. After a host error the annotation is still
  // added by the caller.
  ContentObjectHold poster;
  Swallow(ErrorKinds::Host, "BuildRichMediaAnnot", [&] {
    HostFrame frame;
    poster = ContentObjectHold(data.CreatePosterImage());
    if (!poster.Get().IsNone()) data.WriteAppearance(poster.Get());
  });
}

void CreateAnnotElement(CRichMediaData& data) {
  // The structure calls take the document handle, while the record holds only the object-level
  // one, so it is converted first.
  const pdf::Document document = CallHost(pdf::DocModel::DocumentOfObjDocument, data.m_document);
  CallHost(pdf::StructWrite::CreateElement, document, &data.m_element, MakeAtom("Annot"), 0);
  CallHost(pdf::StructWrite::SetType, data.m_element, MakeAtom("Annot"));
  // The explicit Type entry is written only when a conformance is set; the test for an element
  // guards the write against an empty handle.
  if (data.m_conformance != 0 && !data.m_element.IsNone()) cos::PutName(data.m_element, "Type", "StructElem");
}

}  // namespace

int32_t NextRichMediaNumber() { return g_nRichMediaCounter; }

// The record's activation dictionary must already exist. It is filled here but not yet put into
// the returned settings; BuildRichMediaAnnot does that after adding the view.
pdf::Object BuildRichMediaSettings(CRichMediaData& data) {
  const pdf::Object deactivation = cos::NewDict(data.m_document, false, 1);
  // In the RichMedia extension of PDF, XD and XA stand for explicit deactivation and activation,
  // so the content does not start merely because its page is shown.
  cos::PutName(deactivation, "Condition", "XD");
  const pdf::Object settings = cos::NewDict(data.m_document, false, 2);
  cos::Put(settings, "Deactivation", deactivation);
  cos::PutName(data.m_activation, "Condition", "XA");
  cos::Put(data.m_activation, "Presentation", Presentation(data.m_document));
  return settings;
}

// The caller must have stored the asset array in the record, since the instance refers to one of
// its file specifications.
pdf::Object BuildRichMediaConfigurations(CRichMediaData& data) {
  const pdf::ObjDocument document = data.m_document;
  const pdf::Object configurations = CallHost(pdf::PdfObj::NewArray, document, true, 1);
  const pdf::Object configuration = CallHost(pdf::PdfObj::NewDictionary, document, true, 2);
  cos::PutName(configuration, "Subtype", ConfigurationSubtype(data.m_contentKind));
  const pdf::Object instances = cos::NewArray(document, false, 1);
  const pdf::Object instance = cos::NewDict(document, false, 3);
  const pdf::Object params = cos::NewDict(document, false, 2);
  cos::Put(params, "Binding", cos::String(document, "Background"));
  // The array alternates names and file specifications, so specifications sit at odd places. With
  // a clip the instance points to place 3, the player, and the clip reaches it through the
  // parameters; without one it points to place 1.
  int32_t assetIndex = kFirstAssetSpec;
  if (!data.m_mediaName.empty()) {
    assetIndex = kSecondAssetSpec;
    cos::Put(params, "GlintVars", cos::String(document, FileNameText(data.m_playerParams)));
  }
  cos::Put(instance, "Asset", CallHost(pdf::PdfObj::ArrayGet, data.m_assetNames, assetIndex));
  cos::Put(instance, "Params", params);
  cos::PutAt(instances, 0, instance);
  cos::Put(configuration, "Instances", instances);
  cos::PutAt(configurations, 0, configuration);
  return configurations;
}

pdf::Object BuildRichMediaContent(CRichMediaData& data) {
  const pdf::ObjDocument document = data.m_document;
  const pdf::Object content = CallHost(pdf::PdfObj::NewDictionary, document, true, 3);
  const pdf::Object assets = CallHost(pdf::PdfObj::NewDictionary, document, true, 1);
  data.m_assetNames = BuildAssetNameArray(data);
  // Null here makes BuildRichMediaAnnot return 0 with no annotation added and the counter
  // unchanged.
  if (cos::IsNull(data.m_assetNames)) return pdf::Object();
  cos::Put(assets, "Names", data.m_assetNames);
  data.m_configurations = BuildRichMediaConfigurations(data);
  if (cos::IsNull(data.m_configurations)) return pdf::Object();
  const pdf::Object view = CallHost(pdf::PdfObj::NewDictionary, document, true, 2);
  cos::PutName(view, "UID", "VIEW000");
  cos::PutName(view, "Name", "Default");
  // The views are kept in the record because the activation's View entry later takes element 0 of
  // this same array, so both refer to one view.
  data.m_views = CallHost(pdf::PdfObj::NewArray, document, true, 1);
  cos::PutAt(data.m_views, 0, view);
  cos::Put(content, "Configurations", data.m_configurations);
  cos::Put(content, "Assets", assets);
  cos::Put(content, "Views", data.m_views);
  return content;
}

// A player file without a separate clip (an SWF movie) is the content itself: it is embedded as
// the only asset and the configuration is of its own kind. Without a player there is nothing.
int32_t BuildRichMediaAnnot(CRichMediaData& data) {
  // The kind is set before the player check, so a record without a clip is marked Glint even when
  // the result is 0.
  if (data.m_mediaPath.empty()) data.m_contentKind = RichMediaContentKind::Glint;
  if (data.m_playerPath.empty()) return 0;
  DeriveNames(data);
  const pdf::Object dict = NewAnnotationDictionary(data);
  data.m_activation = cos::NewDict(data.m_document, false, 6);
  const pdf::Object settings = BuildRichMediaSettings(data);
  const pdf::Object content = BuildRichMediaContent(data);
  // This is the last exit without an annotation; the page is first changed by AddAnnotation
  // further down.
  if (cos::IsNull(content)) return 0;
  cos::Put(data.m_activation, "View", CallHost(pdf::PdfObj::ArrayGet, data.m_views, 0));
  cos::Put(settings, "Activation", data.m_activation);
  cos::Put(dict, "RichMediaSettings", settings);
  cos::Put(dict, "RichMediaContent", content);
  // P names the page that the annotation is added to below, so both must come from the same
  // m_page.
  cos::Put(dict, "P", CallHost(pdf::DocModel::PageDictionary, data.m_page));
  cos::Put(dict, "Rect", RectArray(data.m_document, data.m_annotRect));
  data.m_annotation = CallHost(pdf::DocModel::AnnotationFromDictionary, dict);
  // The poster step runs once m_annotation is set and before the annotation joins the page.
  AddPosterAndAppearance(data);
  CallHost(pdf::DocModel::AddAnnotation, data.m_page, pdf::kAfterLast, data.m_annotation);
  // Only the value 1 asks for a structure element; other nonzero values do not.
  if (data.m_makeElement == 1) CreateAnnotElement(data);
  // The number moves on only after the steps above succeed, so a build that returned 0 leaves it
  // for the next annotation: after RM1 and one failed record comes RM2.
  ++g_nRichMediaCounter;
  return 1;
}

}  // namespace vlmx
