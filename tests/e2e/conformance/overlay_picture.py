"""Turns a package's first floating picture into a half-transparent red square laid over the text.

overlay_picture.py IN.docx OUT.docx
"""
import io
import sys
import zipfile

from PIL import Image

SIDE = 48
HALF_OPAQUE_RED = (220, 0, 0, 128)


def half_transparent_png():
    picture = Image.new("RGBA", (SIDE, SIDE), HALF_OPAQUE_RED)
    data = io.BytesIO()
    picture.save(data, "PNG")
    return data.getvalue()


def main(source, target):
    with zipfile.ZipFile(source) as package, zipfile.ZipFile(target, "w", zipfile.ZIP_DEFLATED) as out:
        for item in package.infolist():
            data = package.read(item.filename)
            if item.filename == "word/document.xml":
                data = data.replace(b'<wp:wrapSquare wrapText="bothSides"/>', b"<wp:wrapNone/>")
            elif item.filename == "word/media/image1.png":
                data = half_transparent_png()
            out.writestr(item, data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
