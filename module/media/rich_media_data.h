// CRichMediaData: the record of one video or sound object while its RichMedia annotation is made.
#pragma once

#include <cstdint>
#include <string>

#include "module/media/media_geometry.h"
#include "platform/pdf/fixed.h"
#include "platform/pdf/handles.h"

namespace vlmx {

/// What the annotation shows and how its configuration is typed.
enum class RichMediaContentKind : int32_t {
  Video = 0,
  /// The clip is an .mp3 file.
  Sound = 1,
  /// No separate clip: the player file is itself the content.
  Glint = 2,
};

/// One rich-media object: its box, its files, its page and rectangle, and the PDF objects of its
/// annotation once they exist (they belong to the document and outlive the record).
class CRichMediaData {
 public:
  /// The box in points from the page's top-left corner; everything else empty or none.
  CRichMediaData(float left, float top, float right, float bottom);

  /// Sets the annotation's rectangle to one the structure pass measured. With checkSize, only
  /// when the whole-point width and height each differ from the object's by at most 5.
  void UpdateAnnotRect(const pdf::FixedRect& rect, pdf::Page page, float pageHeight, int32_t checkSize);

  /// Inserts the "Annot" element as the last kid of a parent element; nothing without one.
  void AttachToParent(pdf::Element parent);

  /// The poster as an image element stretched over the record's box: the poster bitmap file, or
  /// a white pixel. The caller releases it.
  pdf::ContentObject CreatePosterImage();

  /// Installs a normal appearance of poster, frame and play icon, turned by the page rotation.
  /// False when it could not be installed (host errors are caught).
  bool WriteAppearance(pdf::ContentObject poster);

  /// Puts /F 68 and /AP /N into the record's annotation (the form copied into the record's
  /// document when it lies in another). False, with nothing written, when the annotation has no
  /// dictionary or the form is no stream.
  bool SetAppearance(pdf::Object form);

  WordBox m_box;
  /// The conversion's conformance setting: 0 none, 1-6 PDF/A, 7-8 PDF/X.
  int32_t m_conformance = 0;
  /// 1: BuildRichMediaAnnot creates the "Annot" structure element.
  int32_t m_makeElement = 0;
  /// Where every object of the annotation is made.
  pdf::ObjDocument m_document;
  pdf::Annotation m_annotation;
  pdf::Element m_element;
  pdf::Page m_page;
  /// The page's rotation in degrees.
  int16_t m_rotation = 0;
  /// The annotation's place in page space (16.16, y upwards).
  pdf::FixedRect m_annotRect;
  std::u16string m_skinPath;
  std::u16string m_playerPath;
  /// Empty when the player file is itself the content.
  std::u16string m_mediaPath;
  /// The poster bitmap file.
  std::u16string m_posterPath;
  std::u16string m_playerName;
  std::u16string m_skinName;
  std::u16string m_mediaName;
  /// What the player is told: the clip, the skin and how the skin looks.
  std::u16string m_playerParams;
  pdf::Object m_activation;
  pdf::Object m_configurations;
  pdf::Object m_views;
  /// The Names array of the Assets name tree.
  pdf::Object m_assetNames;
  RichMediaContentKind m_contentKind = RichMediaContentKind::Video;
};

}  // namespace vlmx
