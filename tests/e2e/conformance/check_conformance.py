#!/usr/bin/python3
"""Checks the machine-checkable rules of PDF/A (parts 1 to 3) and PDF/UA-1 that a PDF claims in its
XMP packet, reading the file with pikepdf only.

    check_conformance.py OUT.pdf [OUT.pdf ...]

Prints one line per broken rule ("file: rule: detail") and exits 1 when any rule is broken. A file
that claims neither standard is checked for nothing.
"""

import multiprocessing
import os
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
        line = f"{self.path}: {rule}: {detail}"
        if line not in self.broken:
            self.broken.append(line)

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


def stream_starts(raw):
    """Where each indirect object's text starts, by object number (the last one wins, as in an update)."""
    starts = {}
    for match in re.finditer(rb"(?<![0-9])(\d+)\s+(\d+)\s+obj\b", raw):
        starts[(int(match.group(1)), int(match.group(2)))] = match.end()
    return starts


def check_stream_layout(pdf, raw, report):
    """'stream' ends with CR LF or LF, the data is /Length bytes long and an end-of-line comes
    before 'endstream' (ISO 19005-2, 6.1.7.1)."""
    starts = stream_starts(raw)
    for obj in all_objects(pdf):
        if not isinstance(obj, pikepdf.Stream) or not obj.is_indirect or obj.objgen not in starts:
            continue
        keyword = raw.find(b"stream", starts[obj.objgen])
        after = keyword + len(b"stream")
        if raw[after:after + 2] == b"\r\n":
            data = after + 2
        elif raw[after:after + 1] == b"\n":
            data = after + 1
        else:
            report.fail("stream", f"object {obj.objgen[0]}: 'stream' is not followed by CR LF or LF")
            continue
        end = data + int(obj.stream_dict.get("/Length", 0))
        tail = raw[end:end + 11]
        if re.match(rb"(\r\n|\r|\n)endstream", tail):
            continue
        if tail.startswith(b"endstream"):
            report.fail("stream", f"object {obj.objgen[0]}: no end-of-line before 'endstream'")
        else:
            report.fail("stream", f"object {obj.objgen[0]}: /Length does not end at 'endstream'")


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


def unicode_map(font):
    """The codes that a font's ToUnicode CMap maps to text, with their text."""
    if "/ToUnicode" not in font:
        return {}
    cmap = font.ToUnicode.read_bytes().decode("latin-1")
    mapped = {}
    for section in re.findall(r"beginbfchar(.*?)endbfchar", cmap, re.S):
        for code, text in re.findall(r"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]*)>", section):
            mapped[int(code, 16)] = text
    for section in re.findall(r"beginbfrange(.*?)endbfrange", cmap, re.S):
        for low, high, text in re.findall(r"<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>\s*<([0-9A-Fa-f]+)>", section):
            for code in range(int(low, 16), int(high, 16) + 1):
                mapped[code] = text
    return mapped


def shown_strings(operands, operator):
    if operator in ("Tj", "'"):
        return [operands[0]]
    if operator == '"':
        return [operands[2]]
    if operator == "TJ":
        return [item for item in operands[0] if isinstance(item, pikepdf.String)]
    return []


def shown_codes(content, fonts):
    """(font, code) for every code that a content stream's text shows with a two-byte font."""
    font = None
    for operands, operator in pikepdf.parse_content_stream(content):
        name = str(operator)
        if name == "Tf":
            font = fonts.get(str(operands[0])) if fonts is not None else None
        if font is None or font.get("/Subtype") != "/Type0":
            continue
        for text in shown_strings(operands, name):
            data = bytes(text)
            for i in range(0, len(data) - 1, 2):
                yield font, data[i] * 256 + data[i + 1]


def check_glyphs(pdf, report, what, needs_unicode):
    """No code shows glyph 0 (.notdef); with `needs_unicode` every code shown maps to text."""
    maps = {}
    for number, page in enumerate(pdf.pages, 1):
        resources = page.obj.get("/Resources", {})
        for font, code in shown_codes(page.obj, resources.get("/Font")):
            if not isinstance(font, pikepdf.Dictionary):
                continue
            name = str(font.get("/BaseFont", "?"))
            if code == 0:
                report.fail(what, f"{name} shows the .notdef glyph")
            if not needs_unicode:
                continue
            key = font.objgen if font.is_indirect else id(font)
            if key not in maps:
                maps[key] = unicode_map(font)
            text = maps[key].get(code)
            if not text or text.upper() in ("0000", "FEFF", "FFFE"):
                report.fail(what, f"{name}: code {code} maps to no Unicode text (page {number})")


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


# The standard structure types of PDF 1.7, which the role map may not remap (ISO 14289-1, 7.1).
STANDARD_TYPES = {
    "Document", "Part", "Art", "Sect", "Div", "BlockQuote", "Caption", "TOC", "TOCI", "Index", "NonStruct",
    "Private", "P", "H", "H1", "H2", "H3", "H4", "H5", "H6", "L", "LI", "Lbl", "LBody", "Table", "TR", "TH",
    "TD", "THead", "TBody", "TFoot", "Span", "Quote", "Note", "Reference", "BibEntry", "Code", "Link",
    "Annot", "Ruby", "RB", "RT", "RP", "Warichu", "WT", "WP", "Figure", "Formula", "Form",
}


def standard_type(element, role_map):
    kind = str(element.get("/S", ""))
    for _ in range(8):
        if kind[1:] in STANDARD_TYPES or kind not in role_map:
            break
        kind = str(role_map[kind])
    return kind[1:]


def element_kids(element):
    kids = element.get("/K")
    items = list(kids) if isinstance(kids, pikepdf.Array) else [kids] if kids is not None else []
    return [kid for kid in items if isinstance(kid, pikepdf.Dictionary) and "/S" in kid]


def attribute(element, key):
    attributes = element.get("/A")
    for item in list(attributes) if isinstance(attributes, pikepdf.Array) else [attributes]:
        if isinstance(item, pikepdf.Dictionary) and key in item:
            return item[key]
    return None


def check_role_map(role_map, report):
    for key in role_map.keys():
        if key[1:] in STANDARD_TYPES:
            report.fail("PDF/UA", f"the role map remaps the standard type {key[1:]}")


def check_notes(elements, role_map, report):
    ids = set()
    for element in elements:
        if standard_type(element, role_map) != "Note":
            continue
        if "/ID" not in element:
            report.fail("PDF/UA", f"a {str(element.S)[1:]} (Note) element has no /ID")
        elif bytes(element.ID) in ids:
            report.fail("PDF/UA", f"two Note elements share the /ID {element.ID}")
        else:
            ids.add(bytes(element.ID))


def table_rows(table, role_map):
    rows = []
    for kid in element_kids(table):
        kind = standard_type(kid, role_map)
        if kind == "TR":
            rows.append(kid)
        elif kind in ("THead", "TBody", "TFoot"):
            rows += [row for row in element_kids(kid) if standard_type(row, role_map) == "TR"]
    return rows


def table_grid(rows, role_map):
    """For each row its cells as (element, first column, span), ColSpan and RowSpan counted, and the
    number of columns each row spans."""
    covered = {}
    grid, widths = [], []
    for r, row in enumerate(rows):
        column, cells = 0, []
        for cell in element_kids(row):
            if standard_type(cell, role_map) not in ("TH", "TD"):
                continue
            while covered.get((r, column)):
                column += 1
            span, down = int(attribute(cell, "/ColSpan") or 1), int(attribute(cell, "/RowSpan") or 1)
            for c in range(column, column + span):
                for d in range(r, r + down):
                    covered[(d, c)] = True
            cells.append((cell, column, span))
            column += span
        grid.append(cells)
        widths.append(sum(1 for (d, _c), on in covered.items() if d == r and on))
    return grid, widths


def check_table(table, role_map, report):
    rows = table_rows(table, role_map)
    grid, widths = table_grid(rows, role_map)
    odd = [r for r, width in enumerate(widths) if width != widths[0]]
    if odd:
        report.fail("PDF/UA", f"row {odd[0] + 1} of a table spans {widths[odd[0]]} columns, its first row {widths[0]}")
    headers = [(r, cell, column, span) for r, cells in enumerate(grid) for cell, column, span in cells
               if standard_type(cell, role_map) == "TH"]
    if not headers:
        return
    for r, cells in enumerate(grid):
        for cell, column, span in cells:
            if standard_type(cell, role_map) != "TD" or attribute(cell, "/Headers") is not None:
                continue
            if not any(attribute(th, "/Scope") is not None and (hr == r or hc < column + span and column < hc + hs)
                       for hr, th, hc, hs in headers):
                report.fail("PDF/UA", "a TD has no /Headers and no TH of its row or column has a /Scope")
                return


def check_lists(element, role_map, report):
    kinds = [standard_type(kid, role_map) for kid in element_kids(element)]
    kind = standard_type(element, role_map)
    if kind == "L" and set(kinds) - {"L", "LI", "Caption"}:
        report.fail("PDF/UA", f"an L holds {sorted(set(kinds) - {'L', 'LI', 'Caption'})}")
    if kind == "LI" and set(kinds) - {"Lbl", "LBody"}:
        report.fail("PDF/UA", f"an LI holds {sorted(set(kinds) - {'Lbl', 'LBody'})}")


def parent_tree_owners(pdf):
    """The structure element each /StructParent key names."""
    owners = {}
    tree = pdf.Root.StructTreeRoot.get("/ParentTree")
    stack = [tree] if tree is not None else []
    while stack:
        node = stack.pop()
        stack += list(node.get("/Kids", []))
        nums = list(node.get("/Nums", []))
        for i in range(0, len(nums) - 1, 2):
            owners[int(nums[i])] = nums[i + 1]
    return owners


def check_annotation_elements(pdf, role_map, report):
    owners = parent_tree_owners(pdf)
    for number, page in enumerate(pdf.pages, 1):
        for annot in page.obj.get("/Annots", []):
            subtype = annot.get("/Subtype")
            if subtype in ("/Popup", "/PrinterMark", "/TrapNet") or "/StructParent" not in annot:
                continue
            owner = owners.get(int(annot.StructParent))
            kind = standard_type(owner, role_map) if isinstance(owner, pikepdf.Dictionary) else None
            wanted = {"/Link": "Link", "/Widget": "Form"}.get(subtype, "Annot")
            if kind != wanted and not (wanted == "Annot" and kind is not None and "/Alt" in owner):
                report.fail("PDF/UA", f"a {subtype} annotation on page {number} lies under {kind}, not {wanted}")
            if subtype == "/Link" and not str(annot.get("/Contents", "")).strip():
                report.fail("PDF/UA", f"a link on page {number} has an empty /Contents")


def check_structure_rules(pdf, report):
    if "/StructTreeRoot" not in pdf.Root:
        return
    role_map = pdf.Root.StructTreeRoot.get("/RoleMap", {})
    check_role_map(role_map, report)
    elements = list(structure_elements(pdf))
    check_notes(elements, role_map, report)
    for element in elements:
        kind = standard_type(element, role_map)
        if kind == "Table":
            check_table(element, role_map, report)
        if kind in ("L", "LI"):
            check_lists(element, role_map, report)
    check_annotation_elements(pdf, role_map, report)


def check_universal_access(pdf, tree, report):
    check_logical_structure(pdf, report, "PDF/UA")
    check_language(pdf, report)
    title = xmp_text(tree, "dc", "title")
    prefs = pdf.Root.get("/ViewerPreferences")
    if prefs is None or prefs.get("/DisplayDocTitle") is not True:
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
    check_structure_rules(pdf, report)
    check_glyphs(pdf, report, "PDF/UA", True)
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
        check_stream_layout(pdf, raw, report)
        check_glyphs(pdf, report, f"PDF/A-{part}", level == "A")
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


def check_lines(path):
    """The notes and the broken rules of one file, as lines."""
    try:
        report = check(path)
        return sorted(set(report.notes)), report.broken
    except Exception as error:  # an unreadable file breaks every rule
        return [], [f"{path}: readable: {error}"]


def main(paths):
    # Files are checked side by side: a content stream's glyphs take a while to walk.
    with multiprocessing.Pool(min(8, os.cpu_count() or 1)) as pool:
        results = pool.map(check_lines, paths)
    broken = []
    for notes, lines in results:
        for line in notes:
            print(line)
        broken += lines
    for line in broken:
        print(line)
    return 1 if broken else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
