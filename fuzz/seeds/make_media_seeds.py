#!/usr/bin/env python3
"""Writes the hand-made MP4 and SWF seeds of the media fuzz targets into seeds/mp4 and seeds/swf.

Run it again after changing it; the files it writes are committed beside it.
"""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent


def u16(v):
    return struct.pack(">H", v)


def u32(v):
    return struct.pack(">I", v)


def box(kind, payload):
    return u32(8 + len(payload)) + kind + payload


def large_box(kind, payload):
    return u32(1) + kind + struct.pack(">Q", 16 + len(payload)) + payload


def full_box(kind, version, payload):
    return box(kind, bytes([version, 0, 0, 0]) + payload)


def avc_configuration(version=1):
    return box(b"avcC", bytes([version, 0x42, 0x00, 0x1E, 0xFF, 0xE1]) + u16(0))


def video_entry(kind, children, frames=1):
    fields = (bytes(6) + u16(1) + bytes(16) + u16(320) + u16(240) + u32(0x480000) * 2 + u32(0) + u16(frames)
              + bytes(32) + u16(0x18) + u16(0xFFFF))
    return box(kind, fields + children)


def audio_entry(children):
    specific = bytes([0x05, 0x02, 0x12, 0x10])
    config = bytes([0x04, 0x11, 0x40, 0x15]) + bytes(11) + specific
    es = bytes([0x03, 3 + len(config), 0x00, 0x01, 0x00]) + config
    fields = bytes(6) + u16(1) + u16(0) + bytes(6) + u16(2) + u16(16) + bytes(4) + u32(44100 << 16)
    return box(b"mp4a", fields + children + full_box(b"esds", 0, es))


def sample_table(entries):
    descriptions = full_box(b"stsd", 0, u32(len(entries)) + b"".join(entries))
    return box(b"stbl", descriptions + full_box(b"stts", 0, u32(1) + bytes(8))
               + full_box(b"stsc", 0, u32(1) + u32(1) + u32(1) + u32(1))
               + full_box(b"stsz", 0, u32(0) + u32(1) + u32(100)) + full_box(b"stco", 0, u32(1) + u32(48)))


def track(entries):
    header = full_box(b"tkhd", 0, bytes(80))
    media_header = full_box(b"mdhd", 0, bytes(8) + u32(1000) + u32(5000) + bytes(4))
    return box(b"trak", header + box(b"mdia", media_header + box(b"minf", sample_table(entries))))


def movie(tracks, wrap=box):
    header = full_box(b"mvhd", 0, bytes(8) + u32(1000) + u32(5000) + bytes(80))
    return wrap(b"moov", header + b"".join(tracks))


FILE_TYPE = box(b"ftyp", b"isom" + u32(512) + b"isomavc1")
MEDIA_DATA = box(b"mdat", b"x" * 64)
VIDEO = track([video_entry(b"avc1", avc_configuration())])
AUDIO = track([audio_entry(b"")])

MP4_SEEDS = {
    "video_and_audio.mp4": FILE_TYPE + movie([VIDEO, AUDIO]) + MEDIA_DATA,
    "movie_last.mp4": FILE_TYPE + MEDIA_DATA + movie([AUDIO, VIDEO]),
    "large_size_movie.mp4": FILE_TYPE + movie([VIDEO], wrap=large_box),
    "audio_only.mp4": FILE_TYPE + movie([AUDIO]) + MEDIA_DATA,
    "h264_entry.mp4": FILE_TYPE + movie([track([video_entry(b"H264", b"")])]) + MEDIA_DATA,
    "configuration_v2.mp4": FILE_TYPE + movie([track([video_entry(b"avc1", avc_configuration(2))])]),
    "two_entries.mp4": FILE_TYPE + movie([track([video_entry(b"avc1", avc_configuration(), frames=2),
                                                 video_entry(b"avc1", avc_configuration())])]),
    "user_data.mp4": FILE_TYPE + box(b"udta", box(b"meta", bytes(4) + box(b"ilst", b""))
                                     + full_box(b"titl", 0, b"title")) + movie([VIDEO]),
    "truncated.mp4": (FILE_TYPE + movie([VIDEO]))[:-30],
}


def swf(signature, bits, fields):
    stream = format(bits, "05b") + "".join(format(v & ((1 << bits) - 1), "0%db" % bits) for v in fields)
    stream += "0" * (-len(stream) % 8)
    rectangle = bytes(int(stream[i:i + 8], 2) for i in range(0, len(stream), 8))
    return signature + bytes([10]) + u32(0) + rectangle + bytes([0, 24, 1, 0])


SWF_SEEDS = {
    "uncompressed.swf": swf(b"FWS", 15, [0, 11000, 0, 8000]),
    "negative_minimum.swf": swf(b"FWS", 15, [-20, 200, 0, 20]),
    "widest_fields.swf": swf(b"FWS", 31, [-(1 << 30), (1 << 30) - 1, 0, 2000]),
    "compressed.swf": swf(b"CWS", 15, [0, 11000, 0, 8000]),
    "signature_only.swf": b"FWS",
}


def main():
    for folder, seeds in (("mp4", MP4_SEEDS), ("swf", SWF_SEEDS)):
        (HERE / folder).mkdir(exist_ok=True)
        for name, data in seeds.items():
            (HERE / folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
