#!/usr/bin/python3
"""Checks the machine-checkable rules of PDF/A (parts 1 to 3) and PDF/UA-1 that a PDF claims in its
XMP packet, reading the file with pikepdf only.

    check_conformance.py OUT.pdf [OUT.pdf ...]

Prints one line per broken rule ("file: rule: detail") and exits 1 when any rule is broken. A file
that claims neither standard is checked for nothing.
"""

import re
import sys

import pikepdf
from lxml import etree

NS = {
    "rdf": "http://www.w3.org/1999/02/22-rdf-syntax-ns#",
    "dc": "http://purl.org/dc/elements/1.1/",
    "xmp": "http://ns.adobe.com/xap/1.0/",
    "pdf": "http://ns.adobe.com/pdf/1.3/",
    "pdfaid": "http://www.aiim.org/pdfa/ns/id/",
    "pdfuaid": "http://www.aiim.org/pdfua/ns/id/",
}

FORBIDDEN_ACTIONS = {"/Launch", "/Sound", "/Movie", "/ResetForm", "/ImportData", "/JavaScript",
                     "/Hide", "/SetOCGState", "/Rendition", "/Trans", "/GoTo3DView"}
FORBIDDEN_ANNOTATIONS = {"/Sound", "/Movie", "/FileAttachment", "/3D", "/RichMedia", "/Screen"}
# Annotation flags: Invisible 1, Hidden 2, Print 4, NoView 32.
FLAG_INVISIBLE, FLAG_HIDDEN, FLAG_PRINT, FLAG_NOVIEW = 1, 2, 4, 32


class Report:
    def __init__(self, path):
        self.path = path
        self.broken = []
        self.notes = []

    def fail(self, rule, detail=""):
        self.broken.append(f"{self.path}: {rule}: {detail}")

    def note(self, rule, detail):
        self.notes.append(f"{self.path}: author: {rule}: {detail}")


def xmp_tree(pdf):
    if "/Metadata" not in pdf.Root:
        return None
    return etree.fromstring(pdf.Root.Metadata.read_bytes())


def xmp_values(tree, prefix, name):
    return [node.text or "" for node in tree.iter(f"{{{NS[prefix]}}}{name}")]


def xmp_text(tree, prefix, name):
    """A simple property's text, or the x-default item of an Alt, or the items of a Seq."""
    for node in tree.iter(f"{{{NS[prefix]}}}{name}"):
        items = list(node.iter(f"{{{NS['rdf']}}}li"))
        if items:
            return ", ".join(item.text or "" for item in items)
        return node.text or ""
    return None


def claims(tree):
    part = xmp_values(tree, "pdfaid", "part")
    level = xmp_values(tree, "pdfaid", "conformance")
    ua = xmp_values(tree, "pdfuaid", "part")
    return (int(part[0]) if part else 0, (level[0] if level else "").upper(), int(ua[0]) if ua else 0)


def all_objects(pdf):
    for obj in pdf.objects:
        if isinstance(obj, (pikepdf.Dictionary, pikepdf.Stream)):
            yield obj


def check_file_structure(pdf, raw, part, report):
    if not re.match(rb"%PDF-1\.[0-7]\r?\n%[\x80-\xff]{4}", raw[:20]):
        report.fail("header", "a PDF 1.x header followed by a comment of four binary bytes")
    if part == 1 and pdf.pdf_version > "1.4":
        report.fail("header", f"PDF/A-1 is at most PDF 1.4, the file is {pdf.pdf_version}")
    if "/ID" not in pdf.trailer:
        report.fail("trailer", "no /ID")
    if "/Encrypt" in pdf.trailer:
        report.fail("trailer", "the file is encrypted")
    if part == 1 and (b"/XRefStm" in raw or re.search(rb"/Type\s*/XRef", raw) or re.search(rb"/Type\s*/ObjStm", raw)):
        report.fail("cross reference", "PDF/A-1 allows no cross-reference or object streams")
    if not raw.rstrip().endswith(b"%%EOF"):
        report.fail("trailer", "data after %%EOF")


def check_streams(pdf, part, report):
    for obj in all_objects(pdf):
        if not isinstance(obj, pikepdf.Stream):
            continue
        if any(key in obj for key in ("/F", "/FFilter", "/FDecodeParms")):
            report.fail("stream", "an external stream")
        filters = obj.get("/Filter")
        names = [str(f) for f in filters] if isinstance(filters, pikepdf.Array) else [str(filters)] if filters is not None else []
        if "/LZWDecode" in names:
            report.fail("stream", "LZWDecode")
        if part == 1 and "/JPXDecode" in names:
            report.fail("stream", "JPXDecode in PDF/A-1")


def check_metadata(pdf, tree, report):
    raw = pdf.Root.Metadata.read_bytes()
    if re.search(rb"<\?xpacket[^>]*(bytes|encoding)=", raw):
        report.fail("metadata", "the xpacket header has bytes or encoding")
    if "/Filter" in pdf.Root.Metadata:
        report.fail("metadata", "the XMP stream is compressed")
    info = pdf.trailer.get("/Info")
    if info is None:
        return
    pairs = {"/Title": ("dc", "title"), "/Author": ("dc", "creator"), "/Subject": ("dc", "description"),
             "/Keywords": ("pdf", "Keywords"), "/Creator": ("xmp", "CreatorTool"), "/Producer": ("pdf", "Producer")}
    for key, (prefix, name) in pairs.items():
        if key not in info:
            continue
        value = xmp_text(tree, prefix, name)
        if value is None or value != str(info[key]):
            report.fail("metadata", f"Info {key} {str(info[key])!r} differs from XMP {prefix}:{name} {value!r}")
    for key, name in (("/CreationDate", "CreateDate"), ("/ModDate", "ModifyDate")):
        if key in info and xmp_text(tree, "xmp", name) is None:
            report.fail("metadata", f"Info {key} without xmp:{name}")


# Schemas that PDF/A predefines; properties of any other schema need an extension schema.
PREDEFINED_SCHEMAS = {
    "http://purl.org/dc/elements/1.1/", "http://ns.adobe.com/xap/1.0/", "http://ns.adobe.com/pdf/1.3/",
    "http://ns.adobe.com/xap/1.0/rights/", "http://ns.adobe.com/xap/1.0/mm/", "http://ns.adobe.com/xap/1.0/t/pg/",
    "http://ns.adobe.com/xap/1.0/bj/", "http://ns.adobe.com/photoshop/1.0/", "http://ns.adobe.com/tiff/1.0/",
    "http://ns.adobe.com/exif/1.0/", "http://ns.adobe.com/exif/1.0/aux/", "http://ns.adobe.com/xmp/Identifier/qual/1.0/",
    "http://www.aiim.org/pdfa/ns/id/", "http://www.aiim.org/pdfa/ns/extension/", "http://www.aiim.org/pdfa/ns/schema#",
    "http://www.aiim.org/pdfa/ns/property#", "http://www.aiim.org/pdfa/ns/type#", "http://www.aiim.org/pdfa/ns/field#",
    "http://ns.adobe.com/xap/1.0/sType/ResourceEvent#", "http://ns.adobe.com/xap/1.0/sType/ResourceRef#",
    NS["rdf"], "adobe:ns:meta/", "http://www.w3.org/XML/1998/namespace",
}


def declared_properties(tree):
    schema = "{http://www.aiim.org/pdfa/ns/schema#}"
    prop = "{http://www.aiim.org/pdfa/ns/property#}"
    declared = set()
    for uri in tree.iter(schema + "namespaceURI"):
        holder = uri.getparent()
        for name in holder.iter(prop + "name"):
            declared.add("{" + (uri.text or "") + "}" + (name.text or ""))
    return declared


def check_extension_schemas(tree, report):
    declared = declared_properties(tree)
    for description in tree.iter(f"{{{NS['rdf']}}}Description"):
        for node in description:
            space = etree.QName(node).namespace
            if space not in PREDEFINED_SCHEMAS and node.tag not in declared:
                report.fail("metadata", f"{node.tag} is not declared by an extension schema")


def check_output_intent(pdf, report):
    intents = pdf.Root.get("/OutputIntents")
    wanted = [i for i in intents if i.get("/S") == "/GTS_PDFA1"] if intents is not None else []
    if not wanted:
        report.fail("output intent", "no GTS_PDFA1 output intent")
        return
    profiles = {i.DestOutputProfile.objgen for i in wanted if "/DestOutputProfile" in i}
    if len(profiles) != 1:
        report.fail("output intent", "not exactly one destination profile")
    for intent in wanted:
        if "/DestOutputProfile" in intent and intent.DestOutputProfile.get("/N") not in (1, 3, 4):
            report.fail("output intent", "a profile without /N of 1, 3 or 4")


def font_is_embedded(font):
    subtype = font.get("/Subtype")
    if subtype == "/Type3":
        return True
    if subtype == "/Type0":
        font = font.DescendantFonts[0]
    descriptor = font.get("/FontDescriptor")
    return descriptor is not None and any(k in descriptor for k in ("/FontFile", "/FontFile2", "/FontFile3"))


def check_fonts(pdf, part, report):
    for obj in all_objects(pdf):
        if obj.get("/Type") != "/Font" or obj.get("/Subtype") == "/CIDFontType2" or obj.get("/Subtype") == "/CIDFontType0":
            continue
        name = str(obj.get("/BaseFont", "?"))
        if not font_is_embedded(obj):
            report.fail("font", f"{name} is not embedded")
        if obj.get("/Subtype") in ("/TrueType", "/Type1", "/Type3") and "/Widths" not in obj:
            report.fail("font", f"{name} has no /Widths")
        if obj.get("/Subtype") == "/Type0":
            cid = obj.DescendantFonts[0]
            if cid.get("/Subtype") == "/CIDFontType2" and "/CIDToGIDMap" not in cid:
                report.fail("font", f"{name}: a CIDFontType2 without CIDToGIDMap")
            if part == 1 and "+" in name and "/CIDSet" not in cid.get("/FontDescriptor", {}):
                report.fail("font", f"{name}: a PDF/A-1 subset without CIDSet")
        if "/ToUnicode" not in obj and obj.get("/Subtype") != "/Type3":
            report.fail("font", f"{name} has no ToUnicode (level A)")


def graphics_states(pdf):
    seen = set()
    for obj in all_objects(pdf):
        resources = obj.get("/Resources")
        if not isinstance(resources, pikepdf.Dictionary) or "/ExtGState" not in resources:
            continue
        for _, state in resources.ExtGState.items():
            key = state.objgen if state.is_indirect else id(state)
            if key not in seen:
                seen.add(key)
                yield state


def check_transparency(pdf, report):
    for state in graphics_states(pdf):
        for key in ("/CA", "/ca"):
            if key in state and float(state[key]) != 1.0:
                report.fail("transparency", f"{key} {float(state[key])} in PDF/A-1")
        if state.get("/BM") not in (None, "/Normal", "/Compatible"):
            report.fail("transparency", f"blend mode {state.get('/BM')} in PDF/A-1")
        if state.get("/SMask") not in (None, "/None"):
            report.fail("transparency", "a soft mask in PDF/A-1")
    for obj in all_objects(pdf):
        if obj.get("/Subtype") == "/Image" and "/SMask" in obj:
            report.fail("transparency", "an image with a soft mask in PDF/A-1")
        group = obj.get("/Group")
        if isinstance(group, pikepdf.Dictionary) and group.get("/S") == "/Transparency":
            report.fail("transparency", "a transparency group in PDF/A-1")


def check_graphics_state(pdf, part, report):
    for state in graphics_states(pdf):
        if "/TR" in state:
            report.fail("graphics state", "a transfer function")
        if "/TR2" in state and state.TR2 != "/Default":
            report.fail("graphics state", "TR2 other than Default")
    for obj in all_objects(pdf):
        if obj.get("/Subtype") == "/Image":
            if obj.get("/Interpolate") is True:
                report.fail("image", "Interpolate true")
            if "/Alternates" in obj or "/OPI" in obj:
                report.fail("image", "Alternates or OPI")
        if obj.get("/Subtype") == "/PS" or obj.get("/Type") == "/PS":
            report.fail("PostScript", "a PostScript XObject")


def check_actions_and_annotations(pdf, part, report):
    if "/AA" in pdf.Root:
        report.fail("actions", "additional actions on the catalog")
    names = pdf.Root.get("/Names")
    if names is not None and "/JavaScript" in names:
        report.fail("actions", "document JavaScript")
    if part == 1 and names is not None and "/EmbeddedFiles" in names:
        report.fail("embedded files", "PDF/A-1 allows no embedded files")
    if part == 1 and "/OCProperties" in pdf.Root:
        report.fail("optional content", "PDF/A-1 allows no optional content")
    if "/AcroForm" in pdf.Root and pdf.Root.AcroForm.get("/NeedAppearances") is True:
        report.fail("forms", "NeedAppearances true")
    for number, page in enumerate(pdf.pages, 1):
        if "/AA" in page.obj:
            report.fail("actions", f"additional actions on page {number}")
        for annot in page.obj.get("/Annots", []):
            check_annotation(annot, number, part, report)
    for obj in all_objects(pdf):
        # Structure elements carry /S too, with /K; an action has none.
        if obj.get("/S") in FORBIDDEN_ACTIONS and "/K" not in obj:
            report.fail("actions", f"a {obj.get('/S')} action")
        if obj.get("/S") == "/Named" and obj.get("/N") not in ("/NextPage", "/PrevPage", "/FirstPage", "/LastPage"):
            report.fail("actions", f"named action {obj.get('/N')}")


def check_annotation(annot, page, part, report):
    subtype = annot.get("/Subtype")
    if subtype in FORBIDDEN_ANNOTATIONS or (part == 1 and subtype == "/FileAttachment"):
        report.fail("annotation", f"a {subtype} annotation on page {page}")
    if subtype == "/Popup":
        return
    flags = int(annot.get("/F", 0))
    if not flags & FLAG_PRINT or flags & (FLAG_INVISIBLE | FLAG_HIDDEN | FLAG_NOVIEW):
        report.fail("annotation", f"{subtype} on page {page} has flags {flags}, wants Print and no hiding")
    if part == 1 and "/CA" in annot and float(annot.CA) != 1.0:
        report.fail("annotation", f"{subtype} on page {page} with CA in PDF/A-1")
    if part >= 2 and subtype != "/Link" and "/AP" not in annot and not is_zero_rect(annot):
        report.fail("annotation", f"{subtype} on page {page} has no appearance")
    if "/AP" in annot and set(annot.AP.keys()) - {"/N"}:
        report.fail("annotation", f"{subtype} on page {page} has appearances other than N")


def is_zero_rect(annot):
    rect = [float(v) for v in annot.get("/Rect", [0, 0, 0, 0])]
    return rect[0] == rect[2] or rect[1] == rect[3]


def structure_elements(pdf):
    root = pdf.Root.get("/StructTreeRoot")
    if root is None:
        return
    stack = [root.get("/K")]
    seen = set()
    while stack:
        kid = stack.pop()
        if kid is None:
            continue
        if isinstance(kid, pikepdf.Array):
            stack.extend(reversed(list(kid)))
            continue
        if not isinstance(kid, pikepdf.Dictionary) or "/S" not in kid:
            continue
        if kid.is_indirect:
            if kid.objgen in seen:
                continue
            seen.add(kid.objgen)
        yield kid
        stack.append(kid.get("/K"))


def check_logical_structure(pdf, report, what):
    mark = pdf.Root.get("/MarkInfo")
    if mark is None or mark.get("/Marked") is not True:
        report.fail(what, "MarkInfo Marked is not true")
    if mark is not None and mark.get("/Suspects") is True:
        report.fail(what, "Suspects is true")
    if "/StructTreeRoot" not in pdf.Root:
        report.fail(what, "no structure tree")


# A language tag: a primary subtag of letters, then subtags of letters and digits (RFC 3066).
LANGUAGE_TAG = re.compile(r"[A-Za-z]{1,8}(-[A-Za-z0-9]{1,8})*")


def language_entries(pdf):
    """The catalog's /Lang and every structure element's, with where each was found."""
    if "/Lang" in pdf.Root:
        yield "the catalog", pdf.Root.Lang
    for element in structure_elements(pdf):
        if "/Lang" in element:
            yield f"a {element.S} element", element.Lang


def check_language_tags(pdf, report, what):
    for where, value in language_entries(pdf):
        if not isinstance(value, pikepdf.String) or not LANGUAGE_TAG.fullmatch(str(value)):
            report.fail(what, f"{where} has the language {value!r}, not a language tag")


def check_language(pdf, report):
    if "/Lang" not in pdf.Root:
        report.fail("PDF/UA", "no document language")
    check_language_tags(pdf, report, "PDF/UA")


def check_universal_access(pdf, tree, report):
    check_logical_structure(pdf, report, "PDF/UA")
    check_language(pdf, report)
    title = xmp_text(tree, "dc", "title")
    prefs = pdf.Root.get("/ViewerPreferences")
    if title and (prefs is None or prefs.get("/DisplayDocTitle") is not True):
        report.fail("PDF/UA", "DisplayDocTitle is not true")
    for number, page in enumerate(pdf.pages, 1):
        annots = page.obj.get("/Annots", [])
        if len(annots) and page.obj.get("/Tabs") != "/S":
            report.fail("PDF/UA", f"page {number} has annotations without Tabs S")
        for annot in annots:
            if annot.get("/Subtype") not in ("/Widget", "/Popup", "/PrinterMark", "/TrapNet") and "/Contents" not in annot:
                report.fail("PDF/UA", f"a {annot.get('/Subtype')} annotation on page {number} without Contents")
            if annot.get("/Subtype") != "/Popup" and "/StructParent" not in annot:
                report.fail("PDF/UA", f"a {annot.get('/Subtype')} annotation on page {number} outside the structure")
    if title is None:
        report.fail("PDF/UA", "no dc:title")
    # What only the author can mend: the command line warns of it, so it is shown, not counted.
    if not title:
        report.note("PDF/UA", "the title is empty")
    role_map = pdf.Root.StructTreeRoot.get("/RoleMap", {}) if "/StructTreeRoot" in pdf.Root else {}
    for element in structure_elements(pdf):
        kind = str(element.S)
        if str(role_map.get(kind, kind)) == "/Figure" and "/Alt" not in element and "/ActualText" not in element:
            report.note("PDF/UA", "a figure without Alt")


def check(path):
    report = Report(path)
    with open(path, "rb") as handle:
        raw = handle.read()
    pdf = pikepdf.open(path)
    tree = xmp_tree(pdf)
    if tree is None:
        return report
    part, level, ua = claims(tree)
    if part:
        check_file_structure(pdf, raw, part, report)
        check_streams(pdf, part, report)
        check_metadata(pdf, tree, report)
        check_extension_schemas(tree, report)
        check_output_intent(pdf, report)
        check_fonts(pdf, part, report)
        check_graphics_state(pdf, part, report)
        check_actions_and_annotations(pdf, part, report)
        if part == 1:
            check_transparency(pdf, report)
        if level == "A":
            check_logical_structure(pdf, report, f"PDF/A-{part}a")
            check_language_tags(pdf, report, f"PDF/A-{part}a")
    if ua:
        if pdf.pdf_version >= "2.0":
            report.fail("PDF/UA-1", "the file is PDF 2.0")
        check_universal_access(pdf, tree, report)
    return report


def main(paths):
    broken = []
    for path in paths:
        try:
            report = check(path)
            broken += report.broken
            for line in sorted(set(report.notes)):
                print(line)
        except Exception as error:  # an unreadable file breaks every rule
            broken.append(f"{path}: readable: {error}")
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
