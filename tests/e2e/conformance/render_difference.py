"""How two renders of one page compare: the mean difference of a channel (0-255) over the area
where they differ, and the ink of each, the pixels dark enough to be text.

render_difference.py A.png B.png  ->  "MEAN INK_A INK_B"
"""
import sys

from PIL import Image, ImageChops, ImageStat

# A pixel whose channels add up to less than this is ink: text, or text seen through a veil.
INK_BELOW = 300


def ink(picture):
    return sum(1 for pixel in picture.getdata() if sum(pixel) < INK_BELOW)


def main(first, second):
    a = Image.open(first).convert("RGB")
    b = Image.open(second).convert("RGB")
    if a.size != b.size:
        print("sizes differ", a.size, b.size)
        return 1
    difference = ImageChops.difference(a, b)
    box = difference.getbbox()
    mean = 0.0 if box is None else sum(ImageStat.Stat(difference.crop(box)).mean) / 3
    print(f"{mean:.3f} {ink(a)} {ink(b)}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
