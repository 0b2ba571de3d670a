"""A PNG writer for the scripts that draw their small pictures pixel by pixel, without cairo:
8-bit RGBA, no filtering, the best zlib compression."""
import struct
import zlib


def encode(width, height, raw):
    """The PNG file of `raw` rows, each a filter byte (0) and then `width` RGBA pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def write_png(path, width, height, pixel):
    """Writes the picture whose pixel (x, y) is `pixel(x, y)`, four values from 0 to 255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows += bytes(int(v) for v in pixel(x, y))
    with open(path, "wb") as f:
        f.write(encode(width, height, bytes(rows)))
