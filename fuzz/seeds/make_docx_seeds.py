#!/usr/bin/env python3
"""Writes the package seeds of the docx_layout fuzz target into seeds/docx_layout.

The other seeds there are block XML in text files. Run it again after changing it; the files it
writes are committed beside it.
"""
import pathlib
import zipfile

HERE = pathlib.Path(__file__).resolve().parent / "docx_layout"

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG = "http://schemas.openxmlformats.org/package/2006/relationships"
WORD = "application/vnd.openxmlformats-officedocument.wordprocessingml."


def root(name, content):
    return (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<w:{name} xmlns:w="{W}" xmlns:r="{R}">{content}</w:{name}>')


def relationships(entries):
    rels = "".join(f'<Relationship Id="{i}" Type="{R}/{t}" Target="{target}"/>' for i, t, target in entries)
    return f'<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="{PKG}">{rels}</Relationships>'


def content_types(overrides):
    parts = "".join(f'<Override PartName="/word/{p}" ContentType="{WORD}{t}+xml"/>' for p, t in overrides)
    return ('<?xml version="1.0" encoding="UTF-8"?>'
            '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
            '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
            '<Default Extension="xml" ContentType="application/xml"/>'
            f'<Override PartName="/word/document.xml" ContentType="{WORD}document.main+xml"/>{parts}</Types>')


def package(name, body, parts, part_rels):
    overrides = [(p, t) for p, t, _ in parts]
    with zipfile.ZipFile(HERE / name, "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("[Content_Types].xml", content_types(overrides))
        archive.writestr("_rels/.rels", relationships([("rId1", "officeDocument", "word/document.xml")]))
        archive.writestr("word/document.xml", root("document", f"<w:body>{body}</w:body>"))
        archive.writestr("word/_rels/document.xml.rels", relationships(part_rels))
        for part, _, xml in parts:
            archive.writestr(f"word/{part}", xml)


STYLES = root("styles", '<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/>'
              '</w:style><w:style w:type="paragraph" w:styleId="Heading1"><w:name w:val="heading 1"/>'
              '<w:basedOn w:val="Normal"/><w:pPr><w:outlineLvl w:val="0"/></w:pPr></w:style>')
FOOTNOTES = root("footnotes", '<w:footnote w:id="1"><w:p><w:r><w:t>A note.</w:t></w:r></w:p></w:footnote>')
HEADER = root("hdr", '<w:p><w:r><w:t>Running head</w:t></w:r></w:p>')


def main():
    HERE.mkdir(exist_ok=True)
    package("plain.docx",
            '<w:p><w:pPr><w:pStyle w:val="Heading1"/></w:pPr><w:r><w:t>Title</w:t></w:r></w:p>'
            '<w:p><w:r><w:t xml:space="preserve">Body text </w:t></w:r><w:r><w:rPr><w:b/></w:rPr>'
            '<w:t>bold</w:t></w:r></w:p>',
            [("styles.xml", "styles", STYLES)], [("rId1", "styles", "styles.xml")])
    package("notes_header_table.docx",
            '<w:p><w:r><w:t>See</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r></w:p>'
            '<w:tbl><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>'
            '<w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc></w:tr>'
            '</w:tbl><w:p/><w:sectPr><w:headerReference w:type="default" r:id="rId3"/>'
            '<w:pgSz w:w="12240" w:h="15840"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440"'
            ' w:header="720" w:footer="720"/></w:sectPr>',
            [("styles.xml", "styles", STYLES), ("footnotes.xml", "footnotes", FOOTNOTES),
             ("header1.xml", "header", HEADER)],
            [("rId1", "styles", "styles.xml"), ("rId2", "footnotes", "footnotes.xml"),
             ("rId3", "header", "header1.xml")])


if __name__ == "__main__":
    main()
