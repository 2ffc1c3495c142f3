/*
 * Turns small pieces of paragraph content into WordprocessingML strings, together with the notes,
 * comments, relationships and parts they depend on. A factory call builds no state: it returns a
 * Fragment whose closure holds copies of the arguments, and the work happens when `write` is
 * called with a BuildState. Content that needs nothing else goes through Run or RawInline and
 * ignores the state, while notes, links, drawings and bookmarks append to the state and embed the
 * resulting id in the XML they return. Ids and part names come from the state's counters and list
 * sizes at that moment, so they follow the order of writing, not of creation. Writing such a
 * fragment twice therefore adds its note or part twice, under new numbers.
 */
#include "standins/document/builder/fragment.h"

#include "standins/common/xml_escape.h"
#include "standins/document/builder/docx_builder.h"

namespace standins::document::build {
namespace {

constexpr char kHyperlinkType[] = "hyperlink";
constexpr char kImageType[] = "image";
constexpr char kChartType[] = "chart";
constexpr int64_t kPictureEmu = 914400;  // one inch

std::string TextElement(const std::string& text) {
  // Without xml:space="preserve" a reader may drop spaces at the ends of the text, so "Body with "
  // followed by a bold run would lose its gap.
  return "<w:t xml:space=\"preserve\">" + Escaped(text) + "</w:t>";
}

std::string PlainRun(const std::string& text) { return "<w:r>" + TextElement(text) + "</w:r>"; }

/// A note whose first paragraph begins with the note's mark.
std::string NoteXml(const char* element, const char* mark, int32_t id,
                    const std::vector<std::string>& paragraphs) {
  // The first paragraph is read with front() before any check, so `paragraphs` must not be empty.
  // It shares its w:p with the mark, and the space put before its text separates the two; later
  // paragraphs get neither mark nor space.
  std::string xml = std::string("<w:") + element + " w:id=\"" + std::to_string(id) +
                    "\"><w:p><w:r><w:rPr><w:vertAlign w:val=\"superscript\"/>" + "</w:rPr><w:" + mark +
                    "/></w:r>" + PlainRun(" " + paragraphs.front()) + "</w:p>";
  for (size_t i = 1; i < paragraphs.size(); ++i) xml += "<w:p>" + PlainRun(paragraphs[i]) + "</w:p>";
  return xml + "</w:" + element + ">";
}

// A complex field is delimited by "begin", "separate" and "end" characters, each in a run of its
// own; Field writes all three in that order.
std::string FieldChar(const char* type) {
  return std::string("<w:r><w:fldChar w:fldCharType=\"") + type + "\"/></w:r>";
}

/// A drawing's click link to an address outside the document, as `wp:docPr` holds it.
std::string ClickLink(BuildState& state, const std::string& address, const std::string& screenTip) {
  // With no screen tip the whole attribute is left out rather than written empty.
  const std::string tip = screenTip.empty() ? "" : " tooltip=\"" + Escaped(screenTip) + "\"";
  // Relationship targets are kept in the state as XML, so the address is escaped before Relate
  // gets it. The `true` marks the target as external, unlike the image and chart parts, which pass
  // false.
  return "<a:hlinkClick r:id=\"" + state.Relate(kHyperlinkType, Escaped(address), true) + "\"" + tip + "/>";
}

/// The one-inch square 1x1 PNG that pictures show unless a test gives its own.
PictureFile TinyPicture() { return PictureFile{TinyPng(), "png", kPictureEmu, kPictureEmu}; }

// Yields only the attributes, so that Drawing can put the same size on both wp:extent and the
// picture's own a:ext.
std::string ExtentOf(int64_t widthEmu, int64_t heightEmu) {
  return "cx=\"" + std::to_string(widthEmu) + "\" cy=\"" + std::to_string(heightEmu) + "\"";
}

// Stores the picture as a new part, relates it to the main part and returns a complete run around
// it. The defaults give an unlinked tiny picture; an empty `linkAddress` means no link, and
// `screenTip` is then ignored.
std::string Drawing(BuildState& state, const std::string& alternativeText, bool floating,
                    const std::string& linkAddress = "", const std::string& screenTip = "",
                    const PictureFile& file = TinyPicture()) {
  // The number is taken before the part is added and counts every entry in `media`, charts and
  // .rels parts included. With two entries already there, a png becomes media/image3.png. Entries
  // are only appended here, so a number is not handed out twice.
  const std::string part = "media/image" + std::to_string(state.media.size() + 1) + "." + file.extension;
  // The part name starts at the package root and so has the "word/" prefix; the relationship
  // target below is relative to the main part's folder and goes without it.
  state.media.emplace_back("word/" + part, file.bytes);
  const std::string relationship = state.Relate(kImageType, part, false);
  const std::string id = std::to_string(state.nextId++);
  const std::string size = ExtentOf(file.widthEmu, file.heightEmu);
  // The wp:extent must stay first and wp:docPr second, because the floating branch cuts this
  // string between them. When there is a link, wp:docPr is written with a closing tag so that it
  // can hold the a:hlinkClick.
  const std::string graphic =
      "<wp:extent " + size + "/><wp:docPr id=\"" + id + "\" name=\"Picture " + id + "\" descr=\"" +
      Escaped(alternativeText) +
      (linkAddress.empty() ? "\"/>" : "\">" + ClickLink(state, linkAddress, screenTip) + "</wp:docPr>") +
      "<a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
      "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"" +
      id +
      "\" name=\"image\"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill>"
      "<a:blip r:embed=\"" +
      relationship + "\"/></pic:blipFill><pic:spPr><a:xfrm><a:ext " + size +
      "/></a:xfrm></pic:spPr></pic:pic></a:graphicData></a:graphic>";
  if (!floating) return "<w:r><w:drawing><wp:inline>" + graphic + "</wp:inline></w:drawing></w:r>";
  // The schema wants the wrap element of an anchor after wp:extent and before wp:docPr, so
  // `graphic` is split at "<wp:docPr" and wp:wrapSquare put in the gap. The first match is the
  // real element: only the extent's numbers precede it, and the alternative text comes later and
  // is escaped.
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"5\" allowOverlap=\"1\" "
         "layoutInCell=\"1\">"
         "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH "
         "relativeFrom=\"column\"><wp:posOffset>12700</wp:posOffset>"
         "</wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:align>top</wp:align></wp:positionV>" +
         graphic.substr(0, graphic.find("<wp:docPr")) + "<wp:wrapSquare wrapText=\"bothSides\"/>" +
         graphic.substr(graphic.find("<wp:docPr")) + "</wp:anchor></w:drawing></w:r>";
}

/// The w:drawing of a chart whose new chart part `part` holds `chartSpaceXml`: inline, or
/// floating in its paragraph with the text above and below it.
std::string ChartDrawing(BuildState& state, const std::string& part, const std::string& chartSpaceXml,
                         const std::string& alternativeText, int64_t widthEmu, int64_t heightEmu,
                         bool floating = false) {
  // The caller chooses `part` with NewChartPart before this line adds an entry, as the name
  // depends on the size of `media`.
  state.media.emplace_back("word/" + part, chartSpaceXml);
  const std::string relationship = state.Relate(kChartType, part, false);
  const std::string id = std::to_string(state.nextId++);
  // Kept apart from `graphic`, so that the floating form can place its wrap element between the
  // two without searching the string.
  const std::string extent = "<wp:extent " + ExtentOf(widthEmu, heightEmu) + "/>";
  // The c: prefix is declared on the chart element itself; w:, wp:, a: and r: are not, so the part
  // that receives this XML has to declare them.
  const std::string graphic =
      "<wp:docPr id=\"" + id + "\" name=\"Chart " + id + "\" descr=\"" + Escaped(alternativeText) +
      "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/chart\">"
      "<c:chart xmlns:c=\"http://schemas.openxmlformats.org/drawingml/2006/chart\" r:id=\"" +
      relationship + "\"/></a:graphicData></a:graphic>";
  // Both forms return a bare w:drawing with no run around it, unlike Drawing.
  // InlineChartWithPicture relies on this to put the chart inside an mc:Choice, and the other
  // callers add the w:r themselves.
  if (!floating) return "<w:drawing><wp:inline>" + extent + graphic + "</wp:inline></w:drawing>";
  return "<w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"5\" allowOverlap=\"1\">"
         "<wp:simplePos x=\"0\" y=\"0\"/><wp:positionH relativeFrom=\"column\"><wp:posOffset>0"
         "</wp:posOffset></wp:positionH><wp:positionV relativeFrom=\"paragraph\"><wp:posOffset>0"
         "</wp:posOffset></wp:positionV>" +
         extent + "<wp:wrapTopAndBottom/>" + graphic + "</wp:anchor></w:drawing>";
}

// Only proposes a name and reserves nothing: two calls with no part added between them return the
// same one. The number counts all entries in `media`, so the first chart after one picture is
// charts/chart2.xml.
std::string NewChartPart(const BuildState& state) {
  return "charts/chart" + std::to_string(state.media.size() + 1) + ".xml";
}

/// Gives the chart part a relationship to a new image part that holds the picture.
void RelatePictureToChart(BuildState& state, const std::string& chartPart, const PictureFile& picture) {
  // The chart part is already in `media` by now, so a chart1.xml that was the first entry gets
  // chartpicture2 as its picture.
  const std::string image =
      "media/chartpicture" + std::to_string(state.media.size() + 1) + "." + picture.extension;
  state.media.emplace_back("word/" + image, picture.bytes);
  // A part's relationships live in a _rels folder beside it, under its own name plus ".rels":
  // charts/chart1.xml gives word/charts/_rels/chart1.xml.rels. `chartPart` must contain a slash
  // for this split to work.
  const std::string folder = chartPart.substr(0, chartPart.rfind('/'));
  const std::string name = chartPart.substr(chartPart.rfind('/') + 1);
  // Relate adds relationships to the main part, so the chart's own are written out by hand. "rId1"
  // is unique within this .rels part and cannot clash with the main part's ids. The target is
  // relative to the chart's folder, hence the "../" that leads back to word/.
  state.media.emplace_back(
      "word/" + folder + "/_rels/" + name + ".rels",
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
      "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" Target=\"../" +
          image + "\"/></Relationships>");
}

}  // namespace

Fragment PictureOf(const PictureFile& file, const std::string& alternativeText) {
  return Fragment([file, alternativeText](BuildState& state) {
    return Drawing(state, alternativeText, false, "", "", file);
  });
}

Fragment InlineChart(const std::string& chartSpaceXml, const std::string& alternativeText, int64_t widthEmu,
                     int64_t heightEmu) {
  // The part name is worked out as an argument, and so before ChartDrawing adds the chart to
  // `media`.
  return Fragment([=](BuildState& state) {
    return "<w:r>" +
           ChartDrawing(state, NewChartPart(state), chartSpaceXml, alternativeText, widthEmu, heightEmu) +
           "</w:r>";
  });
}

// Writes the chart first in both cases, then attaches the picture either to the chart part or as
// the fallback branch of the markup. The picture's own size plays no part: the first case does not
// read it and the second replaces it.
Fragment InlineChartWithPicture(const std::string& chartSpaceXml, const PictureFile& picture,
                                ChartPicture where, const std::string& alternativeText, int64_t widthEmu,
                                int64_t heightEmu) {
  return Fragment([=](BuildState& state) {
    // Held in a variable because the chart and its .rels part must be built from the same name; a
    // second NewChartPart call after the drawing would give another.
    const std::string part = NewChartPart(state);
    const std::string chart = ChartDrawing(state, part, chartSpaceXml, alternativeText, widthEmu, heightEmu);
    if (where == ChartPicture::InChartPart) {
      RelatePictureToChart(state, part, picture);
      return "<w:r>" + chart + "</w:r>";
    }
    // The fallback takes the chart's size, so the paragraph is laid out alike whichever branch a
    // reader picks.
    const PictureFile sized{picture.bytes, picture.extension, widthEmu, heightEmu};
    const std::string run = Drawing(state, alternativeText, false, "", "", sized);
    // The mc:AlternateContent sits inside one run, so the picture's own run tags have to go: 5
    // characters are cut from the front and 6 from the end, 11 in all. This depends on Drawing
    // starting with exactly "<w:r>" and ending with "</w:r>"; attributes or properties on that run
    // would break the cut.
    const std::string fallback =
        run.substr(std::string("<w:r>").size(), run.size() - std::string("<w:r></w:r>").size());
    return "<w:r><mc:AlternateContent "
           "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><mc:Choice "
           "Requires=\"wps\">" +
           chart + "</mc:Choice><mc:Fallback>" + fallback + "</mc:Fallback></mc:AlternateContent></w:r>";
  });
}

Fragment FloatingChart(const std::string& chartSpaceXml, const std::string& alternativeText, int64_t widthEmu,
                       int64_t heightEmu) {
  // Differs from InlineChart only in the final `true`, which selects the anchored form with
  // wrapping above and below.
  return Fragment([=](BuildState& state) {
    return "<w:r>" +
           ChartDrawing(state, NewChartPart(state), chartSpaceXml, alternativeText, widthEmu, heightEmu,
                        true) +
           "</w:r>";
  });
}

/// A 1x1 PNG, enough for a picture part with a real image in it.
std::string TinyPng() {
  static constexpr unsigned char kBytes[] = {
      0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
      0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00, 0x00, 0x1F, 0x15, 0xC4, 0x89, 0x00,
      0x00, 0x00, 0x0A, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0x00, 0x01, 0x00, 0x00, 0x05, 0x00, 0x01,
      0x0D, 0x0A, 0x2D, 0xB4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
  // The length is given explicitly because the data contains zero bytes, where a constructor
  // taking only the pointer would stop.
  return std::string(reinterpret_cast<const char*>(kBytes), sizeof kBytes);
}

// C++ applies at most one user-defined conversion implicitly, so a literal could not reach
// Fragment by way of std::string where a Fragment parameter is expected. `text` must not be null.
Fragment::Fragment(const char* text) : Fragment(std::string(text)) {}

// The text is captured by value, so the fragment may outlive the caller's string.
Fragment::Fragment(const std::string& text) : write([text](BuildState&) { return PlainRun(text); }) {}

std::string Escaped(const std::string& text) { return standins::EscapeXml(text); }

// The text is escaped but `properties` goes in as raw XML, so callers must escape any value they
// put into it, as InFont and CharacterStyled do.
Fragment Run(const std::string& text, const std::string& properties) {
  return Fragment(
      [=](BuildState&) { return "<w:r><w:rPr>" + properties + "</w:rPr>" + TextElement(text) + "</w:r>"; });
}

Fragment Bold(const std::string& text) { return Run(text, "<w:b/>"); }
Fragment Italic(const std::string& text) { return Run(text, "<w:i/>"); }
Fragment Underlined(const std::string& text) { return Run(text, "<w:u w:val=\"single\"/>"); }
Fragment Superscript(const std::string& text) { return Run(text, "<w:vertAlign w:val=\"superscript\"/>"); }
Fragment Hidden(const std::string& text) { return Run(text, "<w:vanish/>"); }

Fragment InFont(const std::string& font, const std::string& text) {
  const std::string name = Escaped(font);
  // Names the font for the ascii, hAnsi and cs character ranges; no eastAsia font is set.
  return Run(text, "<w:rFonts w:ascii=\"" + name + "\" w:hAnsi=\"" + name + "\" w:cs=\"" + name + "\"/>");
}

Fragment CharacterStyled(const std::string& styleId, const std::string& text) {
  return Run(text, "<w:rStyle w:val=\"" + Escaped(styleId) + "\"/>");
}

Fragment Tab() { return RawInline("<w:r><w:tab/></w:r>"); }
Fragment LineBreak() { return RawInline("<w:r><w:br/></w:r>"); }
Fragment PageBreak() { return RawInline("<w:r><w:br w:type=\"page\"/></w:r>"); }

Fragment Footnote(const std::string& text) {
  return Fragment([=](BuildState& state) {
    // Ids start at 1 and equal the note's place in the list. The id has to be taken before the
    // push, and the same value goes into the note and its reference, which is how the two are
    // matched.
    const int32_t id = static_cast<int32_t>(state.footnotes.size()) + 1;
    state.footnotes.push_back(NoteXml("footnote", "footnoteRef", id, {text}));
    return "<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:footnoteReference w:id=\"" +
           std::to_string(id) + "\"/></w:r>";
  });
}

Fragment Endnote(const std::string& text) { return EndnoteParagraphs({text}); }

Fragment EndnoteParagraphs(const std::vector<std::string>& paragraphs) {
  return Fragment([=](BuildState& state) {
    // Endnotes are counted apart from footnotes, so a footnote 1 and an endnote 1 can stand in one
    // document.
    const int32_t id = static_cast<int32_t>(state.endnotes.size()) + 1;
    state.endnotes.push_back(NoteXml("endnote", "endnoteRef", id, paragraphs));
    return "<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:endnoteReference w:id=\"" +
           std::to_string(id) + "\"/></w:r>";
  });
}

// The relationship is created while the fragment is written, since its id is needed in the
// element.
Fragment Hyperlink(const std::string& address, const std::string& text) {
  return Fragment([=](BuildState& state) {
    return "<w:hyperlink r:id=\"" + state.Relate(kHyperlinkType, Escaped(address), true) + "\">" +
           PlainRun(text) + "</w:hyperlink>";
  });
}

// The target lies inside the document, so the link names it directly and needs no relationship.
// The name must be the one given to Bookmarked; both escape it alike.
Fragment LinkToBookmark(const std::string& bookmark, const std::string& text) {
  return RawInline("<w:hyperlink w:anchor=\"" + Escaped(bookmark) + "\">" + PlainRun(text) +
                   "</w:hyperlink>");
}

// The stored result is what a reader shows until it updates the field. The code's spaces are
// preserved, as they separate the field's name from its arguments.
Fragment Field(const std::string& code, const std::string& result) {
  return RawInline(FieldChar("begin") + "<w:r><w:instrText xml:space=\"preserve\">" + Escaped(code) +
                   "</w:instrText></w:r>" + FieldChar("separate") + PlainRun(result) + FieldChar("end"));
}

// Here the code is an attribute, so the whole field is a single element around its result.
Fragment SimpleField(const std::string& code, const std::string& result) {
  return RawInline("<w:fldSimple w:instr=\"" + Escaped(code) + "\">" + PlainRun(result) + "</w:fldSimple>");
}

Fragment Bookmarked(const std::string& name, const std::string& text) {
  return Fragment([=](BuildState& state) {
    // The start and end marks are paired by this id. It comes from the counter that drawings use
    // too, and taking it advances the counter, so the next bookmark gets a different one.
    const std::string id = std::to_string(state.nextId++);
    return "<w:bookmarkStart w:id=\"" + id + "\" w:name=\"" + Escaped(name) + "\"/>" + PlainRun(text) +
           "<w:bookmarkEnd w:id=\"" + id + "\"/>";
  });
}

Fragment Commented(const std::string& comment, const std::string& text) {
  return Fragment([=](BuildState& state) {
    // Unlike note ids, comment ids start at 0: the size is read before the push. The range start,
    // range end, reference and comment body must all carry the same id.
    const std::string id = std::to_string(state.comments.size());
    state.comments.push_back("<w:comment w:id=\"" + id + "\" w:author=\"Reviewer\" w:initials=\"R\"><w:p>" +
                             PlainRun(comment) + "</w:p></w:comment>");
    return "<w:commentRangeStart w:id=\"" + id + "\"/>" + PlainRun(text) + "<w:commentRangeEnd w:id=\"" + id +
           "\"/><w:r><w:commentReference w:id=\"" + id + "\"/></w:r>";
  });
}

// The empty w:text element makes this a plain-text control; `tag` is its identifier and is not
// shown as content.
Fragment Control(const std::string& tag, const std::string& text) {
  return RawInline("<w:sdt><w:sdtPr><w:tag w:val=\"" + Escaped(tag) +
                   "\"/><w:text/></w:sdtPr><w:sdtContent>" + PlainRun(text) + "</w:sdtContent></w:sdt>");
}

Fragment Inserted(const std::string& text) {
  return RawInline("<w:ins w:id=\"90\" w:author=\"Reviewer\">" + PlainRun(text) + "</w:ins>");
}

// Text inside a w:del has to be w:delText instead of w:t, which is why PlainRun is not used here
// as it is in Inserted.
Fragment Deleted(const std::string& text) {
  return RawInline("<w:del w:id=\"91\" w:author=\"Reviewer\"><w:r><w:delText xml:space=\"preserve\">" +
                   Escaped(text) + "</w:delText></w:r></w:del>");
}

Fragment Picture(const std::string& alternativeText) {
  return Fragment([=](BuildState& state) { return Drawing(state, alternativeText, false); });
}

// With an empty `address` this gives an ordinary picture and drops the screen tip.
Fragment LinkedClickPicture(const std::string& alternativeText, const std::string& address, bool floating,
                            const std::string& screenTip) {
  return Fragment(
      [=](BuildState& state) { return Drawing(state, alternativeText, floating, address, screenTip); });
}

Fragment FloatingPicture(const std::string& alternativeText) {
  return Fragment([=](BuildState& state) { return Drawing(state, alternativeText, true); });
}

Fragment TextBox(const std::string& text) { return TextBoxOfParagraphs({text}); }

Fragment TextBoxOfParagraphs(const std::vector<std::string>& paragraphs) {
  return Fragment([=](BuildState& state) {
    std::string body;
    // An empty string gives a w:p with no run at all, which keeps it as a blank line in the box.
    for (const std::string& text : paragraphs)
      body += "<w:p>" + (text.empty() ? "" : PlainRun(text)) + "</w:p>";
    // A text box adds no part or relationship; the drawing id is all it takes from the state. Its
    // place and size are fixed: one inch from the page's left and top, two inches wide and half an
    // inch high.
    const std::string id = std::to_string(state.nextId++);
    return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
           "relativeFrom=\"page\">"
           "<wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV "
           "relativeFrom=\"page\"><wp:posOffset>914400"
           "</wp:posOffset></wp:positionV><wp:extent cx=\"1828800\" cy=\"457200\"/><wp:wrapNone/><wp:docPr "
           "id=\"" +
           id + "\" name=\"Text Box " + id +
           "\"/><a:graphic><a:graphicData uri=\"http://schemas.microsoft.com/office/word/2010/"
           "wordprocessingShape\"><wps:wsp><wps:txbx><w:txbxContent>" +
           body +
           "</w:txbxContent></wps:txbx><wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></"
           "wp:anchor></w:drawing></w:r>";
  });
}

namespace {

/// An anchored DrawingML text box `body` 2 inches wide and `heightEmu` high, `topEmu` from the
/// page's top.
std::string TextBoxDrawing(BuildState& state, int64_t topEmu, int64_t heightEmu, const std::string& body) {
  // `body` lands directly inside wps:wsp, so it must be the box's text element: wps:txbx for a box
  // with content, or wps:linkedTxbx for one that continues another.
  const std::string id = std::to_string(state.nextId++);
  return "<w:r><w:drawing><wp:anchor behindDoc=\"0\" relativeHeight=\"3\"><wp:positionH "
         "relativeFrom=\"page\">"
         "<wp:posOffset>914400</wp:posOffset></wp:positionH><wp:positionV "
         "relativeFrom=\"page\"><wp:posOffset>" +
         std::to_string(topEmu) + "</wp:posOffset></wp:positionV><wp:extent cx=\"1828800\" cy=\"" +
         std::to_string(heightEmu) + "\"/><wp:wrapNone/><wp:docPr id=\"" + id + "\" name=\"Text Box " + id +
         "\"/><a:graphic><a:graphicData "
         "uri=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\">"
         "<wps:wsp>" +
         body + "<wps:bodyPr/></wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></w:r>";
}

}  // namespace

Fragment LinkedTextBoxes(const std::vector<std::string>& paragraphs, int32_t linesPerBox) {
  return Fragment([=](BuildState& state) {
    // A line of 11-point text with the space after its paragraph, and the box's insets, in EMU.
    constexpr int64_t kLineEmu = 12700 * 24, kInsetsEmu = 12700 * 8;
    // One line counts 24 points and the insets 8, so two lines give 8 + 48 = 56 points, or 711200
    // EMU. The boxes' tops are two inches (144 points) apart, so the first ends above the second
    // for up to 5 lines (128 points).
    const int64_t height = kInsetsEmu + kLineEmu * linesPerBox;
    // Ties the two boxes together and must be read before they draw their own ids. With nextId at
    // 1 the chain is 1001 and the boxes take 1 and 2. Since each write uses up two ids, a later
    // pair gets a different chain.
    const std::string chain = std::to_string(state.nextId + 1000);
    std::string content;
    // All the text goes into the first box; the second holds only the link, and the reader moves
    // the overflow there when it lays out the page.
    for (const std::string& text : paragraphs) content += "<w:p>" + PlainRun(text) + "</w:p>";
    // Below the paragraph's own line, so that no box lies over the text.
    return TextBoxDrawing(
               state, 914400 * 3, height,
               "<wps:txbx id=\"" + chain + "\"><w:txbxContent>" + content + "</w:txbxContent></wps:txbx>") +
           TextBoxDrawing(state, 914400 * 5, height * 4, "<wps:linkedTxbx id=\"" + chain + "\" seq=\"1\"/>");
  });
}

// The negative z-index puts the shape behind the text. Both arguments land in attributes, so both
// are escaped.
Fragment VmlShape(const std::string& id, const std::string& textPath) {
  return RawInline(
      "<w:r><w:pict><v:shape id=\"" + Escaped(id) +
      "\" style=\"position:absolute;width:400pt;height:100pt;z-index:-1\"><v:textpath string=\"" +
      Escaped(textPath) + "\"/></v:shape></w:pict></w:r>");
}

// The reading is written before the base, the reverse of the parameters. Sizes are in half-points:
// a 5-point reading over 10-point base text.
Fragment Ruby(const std::string& base, const std::string& reading) {
  return RawInline(
      "<w:r><w:ruby><w:rubyPr><w:rubyAlign w:val=\"distributeSpace\"/><w:hps w:val=\"10\"/>"
      "<w:hpsRaise w:val=\"18\"/><w:hpsBaseText w:val=\"20\"/></w:rubyPr><w:rt>" +
      PlainRun(reading) + "</w:rt><w:rubyBase>" + PlainRun(base) + "</w:rubyBase></w:ruby></w:r>");
}

// Math text has its own run and text elements, and the m:oMath stands in the paragraph without a
// w:r around it.
Fragment Equation(const std::string& text) {
  return RawInline("<m:oMath><m:r><m:t>" + Escaped(text) + "</m:t></m:r></m:oMath>");
}

// The state is ignored and nothing is escaped or checked, so `xml` must be well formed, with its
// text already escaped. Content that needs an id, note, part or relationship cannot be built this
// way and takes a closure over the state.
Fragment RawInline(const std::string& xml) {
  return Fragment([=](BuildState&) { return xml; });
}

}  // namespace standins::document::build
