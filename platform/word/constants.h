// Word's constants, each named once: the values of its published object model.
#pragma once

#include <cstdint>

namespace word {

/// True as Word's properties give it (a VARIANT_BOOL or a long tristate).
inline constexpr int32_t kTrue = -1;
inline constexpr int32_t kFalse = 0;
/// What a property reads when the text it covers holds more than one value.
inline constexpr int32_t kUndefined = 9999999;
/// The window class of Word's main window.
inline constexpr char16_t kMainWindowClass[] = u"OpusApp";
/// The colour value that lets the context decide (colours have red in the low byte).
inline constexpr int32_t kAutomaticColor = static_cast<int32_t>(0xFF000000u);

/// What Document.ComputeStatistics counts.
enum class WdStatistic : int32_t {
  Words = 0,
  Lines = 1,
  Pages = 2,
  Characters = 3,
  Paragraphs = 4,
  CharactersWithSpaces = 5,
  FarEastCharacters = 6,
};

/// What Range.Information and Selection.Information are asked.
enum class WdInformation : int32_t {
  ActiveEndAdjustedPageNumber = 1,
  ActiveEndSectionNumber = 2,
  ActiveEndPageNumber = 3,
  NumberOfPagesInDocument = 4,
  HorizontalPositionRelativeToPage = 5,
  VerticalPositionRelativeToPage = 6,
  HorizontalPositionRelativeToTextBoundary = 7,
  VerticalPositionRelativeToTextBoundary = 8,
  FirstCharacterColumnNumber = 9,
  FirstCharacterLineNumber = 10,
  FrameIsSelected = 11,
  WithInTable = 12,
  StartOfRangeRowNumber = 13,
  EndOfRangeRowNumber = 14,
  MaximumNumberOfRows = 15,
  StartOfRangeColumnNumber = 16,
  EndOfRangeColumnNumber = 17,
  MaximumNumberOfColumns = 18,
  InCommentPane = 26,
  InHeaderFooter = 28,
  AtEndOfRowMarker = 31,
  HeaderFooterType = 33,
  InFieldCode = 44,
  InFieldResult = 45,
  InContentControl = 46,
};

/// Units of Move, MoveStart, MoveEnd, Next, HomeKey and the other moves.
enum class WdUnits : int32_t {
  Character = 1,
  Word = 2,
  Sentence = 3,
  Paragraph = 4,
  Line = 5,
  Story = 6,
  Screen = 7,
  Section = 8,
  Column = 9,
  Row = 10,
  Window = 11,
  Cell = 12,
  CharacterFormatting = 13,
  ParagraphFormatting = 14,
  Table = 15,
  Item = 16,
};

/// What Application.International answers (only the member the module reads).
enum class WdInternationalIndex : int32_t { ProductLanguageId = 26 };

/// Which end a Collapse keeps.
enum class WdCollapseDirection : int32_t { End = 0, Start = 1 };
/// The shorter name that module code reads best with.
using Direction = WdCollapseDirection;

/// Whether a move extends the selection.
enum class WdMovementType : int32_t { Move = 0, Extend = 1 };

/// The stories of a document.
enum class WdStoryType : int32_t {
  MainText = 1,
  Footnotes = 2,
  Endnotes = 3,
  Comments = 4,
  TextFrame = 5,
  EvenPagesHeader = 6,
  PrimaryHeader = 7,
  EvenPagesFooter = 8,
  PrimaryFooter = 9,
  FirstPageHeader = 10,
  FirstPageFooter = 11,
};

/// The headers and footers of a section, by index.
enum class WdHeaderFooterIndex : int32_t { Primary = 1, FirstPage = 2, EvenPages = 3 };

/// Which story the window's view shows for editing.
enum class WdSeekView : int32_t {
  MainDocument = 0,
  PrimaryHeader = 1,
  FirstPageHeader = 2,
  EvenPagesHeader = 3,
  PrimaryFooter = 4,
  FirstPageFooter = 5,
  EvenPagesFooter = 6,
  Footnotes = 7,
  Endnotes = 8,
  CurrentPageHeader = 9,
  CurrentPageFooter = 10,
};

/// How a window shows the document.
enum class WdViewType : int32_t {
  Normal = 1,
  Outline = 2,
  Print = 3,
  PrintPreview = 4,
  Master = 5,
  Web = 6,
  Reading = 7
};

/// Targets of GoTo.
enum class WdGoToItem : int32_t {
  Bookmark = -1,
  Section = 0,
  Page = 1,
  Table = 2,
  Line = 3,
  Footnote = 4,
  Endnote = 5,
  Comment = 6,
  Field = 7,
  Graphic = 8,
  Object = 9,
  Equation = 10,
  Heading = 11,
  Percent = 12,
  SpellingError = 13,
};

/// How GoTo counts.
enum class WdGoToDirection : int32_t {
  First = 1,
  Last = -1,
  Next = 2,
  Relative = 2,
  Previous = 3,
  Absolute = 1
};

/// What a Find does with its hits.
enum class WdReplace : int32_t { None = 0, One = 1, All = 2 };
/// Whether a Find goes on from the other end.
enum class WdFindWrap : int32_t { Stop = 0, Continue = 1, Ask = 2 };

/// Field types, as Field.Type reports them.
enum class WdFieldType : int32_t {
  Empty = -1,
  Ref = 3,
  IndexEntry = 4,
  FootnoteRef = 5,
  Set = 6,
  If = 7,
  Index = 8,
  TocEntry = 9,
  StyleRef = 10,
  RefDoc = 11,
  Sequence = 12,
  Toc = 13,
  Info = 14,
  Title = 15,
  Subject = 16,
  Author = 17,
  KeyWord = 18,
  Comments = 19,
  LastSavedBy = 20,
  CreateDate = 21,
  SaveDate = 22,
  PrintDate = 23,
  RevisionNum = 24,
  EditTime = 25,
  NumPages = 26,
  NumWords = 27,
  NumChars = 28,
  FileName = 29,
  Template = 30,
  Date = 31,
  Time = 32,
  Page = 33,
  Expression = 34,
  Quote = 35,
  Include = 36,
  PageRef = 37,
  Ask = 38,
  FillIn = 39,
  Data = 40,
  Next = 41,
  NextIf = 42,
  SkipIf = 43,
  MergeRec = 44,
  DDE = 45,
  DDEAuto = 46,
  Glossary = 47,
  Print = 48,
  Formula = 49,
  GoToButton = 50,
  MacroButton = 51,
  AutoNumOutline = 52,
  AutoNumLegal = 53,
  AutoNum = 54,
  Import = 55,
  Link = 56,
  Symbol = 57,
  Embed = 58,
  MergeField = 59,
  UserName = 60,
  UserInitials = 61,
  UserAddress = 62,
  BarCode = 63,
  DocVariable = 64,
  Section = 65,
  SectionPages = 66,
  IncludePicture = 67,
  IncludeText = 68,
  FileSize = 69,
  FormTextInput = 70,
  FormCheckBox = 71,
  NoteRef = 72,
  ToA = 73,
  ToAEntry = 74,
  MergeSeq = 75,
  Private = 77,
  Database = 78,
  AutoText = 79,
  Compare = 80,
  AddIn = 81,
  Subscriber = 82,
  FormDropDown = 83,
  Advance = 84,
  DocProperty = 85,
  OCX = 87,
  Hyperlink = 88,
  AutoTextList = 89,
  ListNum = 90,
  HTMLActiveX = 91,
  BidiOutline = 92,
  AddressBlock = 93,
  GreetingLine = 94,
  Shape = 95,
  Citation = 96,
  Bibliography = 97,
  MergeBarcode = 98,
  DisplayBarcode = 99,
};

/// What a Hyperlink is on.
enum class MsoHyperlinkType : int32_t { Range = 0, Shape = 1, InlineShape = 2 };

/// Kinds of floating shapes.
enum class MsoShapeType : int32_t {
  AutoShape = 1,
  Callout = 2,
  Chart = 3,
  Comment = 4,
  FreeForm = 5,
  Group = 6,
  EmbeddedOleObject = 7,
  FormControl = 8,
  Line = 9,
  LinkedOleObject = 10,
  LinkedPicture = 11,
  OleControlObject = 12,
  Picture = 13,
  Placeholder = 14,
  TextEffect = 15,
  Media = 16,
  TextBox = 17,
  ScriptAnchor = 18,
  Table = 19,
  Canvas = 20,
  Diagram = 21,
  Ink = 22,
  InkComment = 23,
  SmartArt = 24,
};

/// Kinds of inline shapes.
enum class WdInlineShapeType : int32_t {
  EmbeddedOleObject = 1,
  LinkedOleObject = 2,
  Picture = 3,
  LinkedPicture = 4,
  OleControlObject = 5,
  HorizontalLine = 6,
  PictureHorizontalLine = 7,
  LinkedPictureHorizontalLine = 8,
  PictureBullet = 9,
  ScriptAnchor = 10,
  OwsAnchor = 11,
  Chart = 12,
  Diagram = 13,
  LockedCanvas = 14,
  SmartArt = 15,
};

/// How text wraps around a floating shape.
enum class WdWrapType : int32_t {
  Square = 0,
  Tight = 1,
  Through = 2,
  None = 3,
  TopBottom = 4,
  Behind = 5,
  Front = 3,
  Inline = 7
};

/// Underline styles of Font.Underline.
enum class WdUnderline : int32_t {
  None = 0,
  Single = 1,
  Words = 2,
  Double = 3,
  Dotted = 4,
  Thick = 6,
  Dash = 7,
  DotDash = 9,
  DotDotDash = 10,
  Wavy = 11,
  DottedHeavy = 20,
  DashHeavy = 23,
  DotDashHeavy = 25,
  DotDotDashHeavy = 26,
  WavyHeavy = 27,
  DashLong = 39,
  WavyDouble = 43,
  DashLongHeavy = 55,
};

/// Paragraph alignment.
enum class WdParagraphAlignment : int32_t { Left = 0, Center = 1, Right = 2, Justify = 3, Distribute = 4 };
/// Reading order of a paragraph: 1 is left to right.
enum class WdReadingOrder : int32_t { RightToLeft = 0, LeftToRight = 1 };
/// Outline levels; 10 is body text.
enum class WdOutlineLevel : int32_t { Level1 = 1, Level9 = 9, BodyText = 10 };
/// Text orientation of a range or text frame.
enum class WdTextOrientation : int32_t {
  Horizontal = 0,
  Upward = 2,
  Downward = 3,
  VerticalFarEast = 1,
  HorizontalRotatedFarEast = 4,
  Vertical = 5
};

/// Style types.
enum class WdStyleType : int32_t { Paragraph = 1, Character = 2, Table = 3, List = 4, Linked = 6 };
/// Kinds of list.
enum class WdListType : int32_t {
  NoNumbering = 0,
  ListNumOnly = 1,
  Bullet = 2,
  Simple = 3,
  Outline = 4,
  Mixed = 5,
  PictureBullet = 6
};
/// Page orientation.
enum class WdOrientation : int32_t { Portrait = 0, Landscape = 1 };
/// Vertical alignment in a cell.
enum class WdCellVerticalAlignment : int32_t { Top = 0, Center = 1, Bottom = 3 };

/// What Close does with changes.
enum class WdSaveOptions : int32_t { DoNotSave = 0, Save = -1, Prompt = -2 };
/// File formats of SaveAs and SaveFormat.
enum class WdSaveFormat : int32_t {
  Document = 0,
  Text = 2,
  Rtf = 6,
  Html = 8,
  FilteredHtml = 10,
  DocumentDefault = 16,
  Pdf = 17
};
/// How the document is protected; -1 when it is not.
enum class WdProtectionType : int32_t {
  None = -1,
  AllowOnlyRevisions = 0,
  AllowOnlyComments = 1,
  AllowOnlyFormFields = 2,
  AllowOnlyReading = 3
};
/// Compatibility modes of CompatibilityMode.
enum class WdCompatibilityMode : int32_t { Word2003 = 11, Word2007 = 12, Word2010 = 14, Word2013 = 15 };

/// Built-in document properties, by index.
enum class WdBuiltInProperty : int32_t {
  Title = 1,
  Subject = 2,
  Author = 3,
  Keywords = 4,
  Comments = 5,
  Template = 6,
  LastAuthor = 7,
  Revision = 8,
  AppName = 9,
  Pages = 14,
  Words = 15,
  Characters = 16,
  Category = 18,
  Paragraphs = 24,
  Lines = 23,
  Manager = 20,
  Company = 21,
};

/// Line styles of borders.
enum class WdLineStyle : int32_t {
  None = 0,
  Single = 1,
  Dot = 2,
  DashSmallGap = 3,
  DashLargeGap = 4,
  DashDot = 5,
  DashDotDot = 6,
  Double = 7
};

/// Highlight colours of Range.HighlightColorIndex.
enum class WdColorIndex : int32_t {
  Auto = 0,
  Black = 1,
  Blue = 2,
  Turquoise = 3,
  BrightGreen = 4,
  Pink = 5,
  Red = 6,
  Yellow = 7,
  White = 8,
  DarkBlue = 9,
  Teal = 10,
  Green = 11,
  Violet = 12,
  DarkRed = 13,
  DarkYellow = 14,
  Gray50 = 15,
  Gray25 = 16,
  NoHighlight = 0,
};

/// Tristate of the shared drawing objects: true is -1.
enum class MsoTriState : int32_t { False = 0, True = -1, Mixed = -2 };
/// Fill kinds.
enum class MsoFillType : int32_t {
  Mixed = -2,
  Solid = 1,
  Patterned = 2,
  Gradient = 3,
  Textured = 4,
  Background = 5,
  Picture = 6
};

}  // namespace word
