/*
 * Maps Word language ids to PDF language tags by binary search in a constant table sorted by id.
 * The order is checked at compile time because the search depends on it. The mapping cannot be
 * reversed, since different ids may share a tag: 1034 and 3082 both give "ES".
 */
#include "module/structmodel/language_tags.h"

#include <algorithm>
#include <array>

namespace vlmx {

namespace {

// One table entry. The low ten bits of an LCID hold the primary language and the bits above them
// the sublanguage, so 1033 is 1 * 1024 + 9 and 2057 is 2 * 1024 + 9. Variants of one language
// therefore lie apart in the table, and a new row belongs at its numeric place, not beside its
// relatives.
struct LanguageRow {
  int32_t id;
  std::u16string_view tag;
};

// Word's language ids (Windows LCIDs) in ascending order, with the tags written into the PDF.
constexpr std::array<LanguageRow, 167> kLanguageTags = {{
    {1025, u"AR-SA"},   {1026, u"BG"},     {1027, u"CA"},      {1028, u"ZH-HANT"}, {1029, u"CS"},
    {1030, u"DA"},      {1031, u"DE-DE"},  {1032, u"EL"},      {1033, u"EN-US"},   {1034, u"ES"},
    {1035, u"FI"},      {1036, u"FR-FR"},  {1037, u"HE"},      {1038, u"HU"},      {1039, u"IS"},
    {1040, u"IT-IT"},   {1041, u"JA"},     {1042, u"KO"},      {1043, u"NL-NL"},   {1044, u"NB-NO"},
    {1045, u"PL"},      {1046, u"PT-BR"},  {1047, u"RM"},      {1048, u"RO"},      {1049, u"RU"},
    {1050, u"HR-HR"},   {1051, u"SK"},     {1052, u"SQ"},      {1053, u"SV-SE"},   {1054, u"TH"},
    {1055, u"TR"},      {1056, u"UR"},     {1057, u"ID"},      {1058, u"UK"},      {1059, u"BE"},
    {1060, u"SL"},      {1061, u"ET"},     {1062, u"LV"},      {1063, u"LT"},      {1064, u"TG"},
    {1065, u"FA"},      {1066, u"VI"},     {1067, u"HY"},      {1068, u"AZ-LATN"}, {1069, u"EU"},
    {1070, u"SB"},      {1071, u"MK"},     {1072, u"SX"},      {1073, u"TS"},      {1074, u"TN"},
    {1075, u"VE"},      {1076, u"XH"},     {1077, u"ZU"},      {1078, u"AF"},      {1079, u"KA"},
    {1080, u"FO"},      {1081, u"HI"},     {1082, u"MT"},      {1083, u"SM"},      {1084, u"GD-GB"},
    {1086, u"MS"},      {1087, u"KK"},     {1088, u"KY"},      {1089, u"SW"},      {1090, u"TK"},
    {1091, u"UZ-LATN"}, {1092, u"TT"},     {1093, u"BN"},      {1094, u"PA"},      {1095, u"GU"},
    {1096, u"OR"},      {1097, u"TA"},     {1098, u"TE"},      {1099, u"KN"},      {1100, u"ML-IN"},
    {1101, u"AS"},      {1102, u"MR"},     {1103, u"SA"},      {1104, u"MN"},      {1105, u"BO"},
    {1106, u"CY"},      {1107, u"KM"},     {1108, u"LO"},      {1109, u"MY"},      {1110, u"GL"},
    {1113, u"SD"},      {1120, u"KS"},     {1121, u"NE"},      {2049, u"AR-IQ"},   {2052, u"ZH-HANS"},
    {2055, u"DE-CH"},   {2057, u"EN-GB"},  {2058, u"ES-MX"},   {2060, u"FR-BE"},   {2064, u"IT-CH"},
    {2067, u"NL-BE"},   {2068, u"NN-NO"},  {2070, u"PT-PT"},   {2072, u"RO-MD"},   {2073, u"RU-MD"},
    {2074, u"SR-LATN"}, {2077, u"SV-FI"},  {2092, u"AZ-CYRL"}, {2108, u"GD-IE"},   {2110, u"MS-BN"},
    {2115, u"UZ-CYRL"}, {3073, u"AR-EG"},  {3076, u"ZH-HK"},   {3079, u"DE-AT"},   {3081, u"EN-AU"},
    {3082, u"ES"},      {3084, u"FR-CA"},  {3098, u"SR-CYRL"}, {4097, u"AR-LY"},   {4100, u"ZH-SG"},
    {4103, u"DE-LU"},   {4105, u"EN-CA"},  {4106, u"ES-GT"},   {4108, u"FR-CH"},   {5121, u"AR-DZ"},
    {5124, u"ZH-MO"},   {5127, u"DE-LI"},  {5129, u"EN-NZ"},   {5130, u"ES-CR"},   {5132, u"FR-LU"},
    {6145, u"AR-MA"},   {6153, u"EN-IE"},  {6154, u"ES-PA"},   {6156, u"FR-MC"},   {7169, u"AR-TN"},
    {7177, u"EN-ZA"},   {7178, u"ES-DO"},  {7180, u"FR"},      {8193, u"AR-OM"},   {8201, u"EN-JM"},
    {8202, u"ES-VE"},   {8204, u"FR-RE"},  {9217, u"AR-YE"},   {9225, u"EN-CB"},   {9226, u"ES-CO"},
    {9228, u"FR-ZR"},   {10241, u"AR-SY"}, {10249, u"EN-BZ"},  {10250, u"ES-PE"},  {10252, u"FR-SN"},
    {11265, u"AR-JO"},  {11273, u"EN-TT"}, {11274, u"ES-AR"},  {11276, u"FR-CM"},  {12289, u"AR-LB"},
    {12297, u"EN-ZW"},  {12298, u"ES-EC"}, {12300, u"FR-CI"},  {13313, u"AR-KW"},  {13321, u"EN-PH"},
    {13322, u"ES-CL"},  {13324, u"FR-ML"}, {14337, u"AR-AE"},  {14346, u"ES-UY"},  {15361, u"AR-BH"},
    {15370, u"ES-PY"},  {16385, u"AR-QA"}, {16394, u"ES-BO"},  {17418, u"ES-SV"},  {18442, u"ES-HN"},
    {19466, u"ES-NI"},  {20490, u"ES-PR"},
}};

// Also catches an array size larger than the number of rows: the surplus entries would have id 0
// after the last real id and break the order. Equal neighbouring ids pass, and the search would
// then return the first of them.
static_assert(std::is_sorted(kLanguageTags.begin(), kLanguageTags.end(),
                             [](const LanguageRow& a, const LanguageRow& b) { return a.id < b.id; }));

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run. For an
// unknown id it is default-constructed and its data pointer is null, so test for empty before
// using the pointer.
std::u16string_view LanguageTagFromId(int32_t id) {
  // Finds the first row whose id is not below the one asked for, which may be a different id: 1085
  // has no row and stops at 1086.
  const auto row = std::lower_bound(kLanguageTags.begin(), kLanguageTags.end(), id,
                                    [](const LanguageRow& entry, int32_t value) { return entry.id < value; });
  // The end test must come first, since an id above 20490 leaves no row to read. The equality test
  // then rejects near misses, so 1085 gives an empty tag instead of "MS", and 0 stops at 1025 and
  // is rejected too.
  return row != kLanguageTags.end() && row->id == id ? row->tag : std::u16string_view();
}

}  // namespace vlmx
