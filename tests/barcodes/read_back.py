"""Has barcodes painted by the command on the command line, and checks each against an independent program:
a decoder reads it back, or zint makes the same bars. QV_FULL=1 adds every combination of the QR code settings."""

import json
import os
import random
import re
import string
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from itertools import product
from pathlib import Path

FULL = os.environ.get("QV_FULL") == "1"
MARGIN = 30
LEFT_TO_RIGHT, RIGHT_TO_LEFT, TOP_TO_BOTTOM, BOTTOM_TO_TOP = DIRECTIONS = 1, 2, 3, 4
NO_CAPTION = 1
POSTNET, PDF417, QR_CODE, DATA_MATRIX = 12, 50, 51, 52
ASCII = "".join(map(chr, range(128)))
CODE_39_SET = string.digits + string.ascii_uppercase + "-. $/+%"
CHINESE = "订单琪：北京市 100000"
CODECS = {932: "shift_jis", 936: "gbk", 28591: "latin-1", 65001: "utf-8"}

rng = random.Random(6)


def run(*command, data=None):
    return subprocess.run(list(map(str, command)), input=data, capture_output=True, timeout=120).stdout


def noise(alphabet, length):
    return "".join(rng.choices(alphabet, k=length))


def rows_of(picture):
    """The picture as strings of 1 for ink and 0 for paper."""
    _, size, _, pixels = picture.read_bytes().split(b"\n", 3)
    width = int(size.split()[0])
    bits = pixels.translate(b"1" * 128 + b"0" * 128).decode()
    return [bits[start:start + width] for start in range(0, len(bits), width)]


def turned_upright(picture, direction):
    """Turns the picture, never mirroring it, so that its symbol runs from left to right."""
    degrees = {LEFT_TO_RIGHT: 0, RIGHT_TO_LEFT: 180, TOP_TO_BOTTOM: 270, BOTTOM_TO_TOP: 90}[direction]
    if degrees:
        run("mogrify", "-rotate", degrees, picture)
    return picture


def zxing(symbology):
    return lambda picture, job: run("ZXingReader", "-noscale", "-format", symbology, "-bytes", picture)


def zbar(symbology):
    return lambda picture, job: run("zbarimg", "-q", "--raw", "-Sdisable", f"-S{symbology}.enable", picture)[:-1]


def dmtxread(picture, job):
    return run("dmtxread", "-N1", picture)


def pdf417_and_level(picture, job):
    # The decoder looks for this symbology only along the rows of the picture.
    picture = turned_upright(picture, job.get("Direction", LEFT_TO_RIGHT))
    level = re.search(rb"EC Level:\s*(\d)", run("ZXingReader", "-noscale", "-format", "PDF417", picture))
    return zxing("PDF417")(picture, job) if level and int(level[1]) >= job.get("PDF417ErrorLevel", 0) else None


def modules(picture, job):
    """The rows of a symbol that was painted with one pixel to a module; of a linear symbol, the distinct ones."""
    rows = rows_of(turned_upright(picture, job.get("Direction", LEFT_TO_RIGHT)))
    inked = [number for number, row in enumerate(rows) if "1" in row]
    left = min(rows[number].index("1") for number in inked)
    rows = [row[left:].rstrip("0") for row in rows[inked[0]:inked[-1] + 1]]
    return rows if job["BarcodeType"] == QR_CODE else list(dict.fromkeys(rows))


def zint(text, *options):
    dump = run("zint", "--dump", *options, "--data", text).decode()
    lines = dump.replace(" ", "").splitlines()
    return ["".join(f"{int(digit, 16):04b}" for digit in line).rstrip("0") for line in lines]


def case(read, barcode_type, text, expected=None, *, size, sixths=0, code_page=65001, **settings):
    width, height = size if settings.get("Direction", LEFT_TO_RIGHT) < TOP_TO_BOTTOM else reversed(size)
    job = dict(settings, BarcodeType=barcode_type, text=text, width=width, height=height, margin=MARGIN, sixths=sixths,
               code_page=code_page)
    expected = text if expected is None else expected
    return job, read, expected.encode(CODECS[code_page]) if isinstance(expected, str) else expected


def linear_cases():
    pairs = "".join(f"{value:02}" for value in range(100))
    readable = [
        (zxing("ITF"), 1, False, "0123456789", None),
        (zxing("ITF"), 1, False, " 12-345", "012345"),
        (zxing("Code39"), 4, False, CODE_39_SET, None),
        (zxing("Code39"), 4, True, "CODE 39abc*", "CODE 39R"),
        (zxing("Code39"), 5, False, "a-b.中[", "+A/M+B/N%K"),
        (zxing("Code128"), 6, False, ASCII[:96], None),
        (zxing("Code128"), 7, False, ASCII[32:], None),
        (zxing("Code128"), 8, False, pairs, None),
        (zxing("Code128"), 8, False, "12345", None),
        (zxing("Code128"), 8, True, "12345", "012345"),
        (zxing("Code93"), 9, False, CODE_39_SET, None),
        (zxing("Code93"), 10, False, ASCII, None),
        (zbar("codabar"), 13, False, "0123456789-$:/.+x", "A0123456789-$:/.+B"),
        (zxing("EAN-8"), 14, True, "9638507", "96385074"),
        (zxing("EAN-13"), 15, False, "6901234567892", None),
        (zxing("EAN-13"), 15, True, "690123456789", "6901234567892"),
        (zxing("UPC-A"), 16, True, "03600029145", "036000291452"),
        (zxing("UPC-E"), 17, True, "425261", "04252614"),
        (zxing("UPC-E"), 18, True, "123456", "11234562"),
        (zxing("Code128"), 21, False, "10ABC", None),
        (zxing("Code128"), 22, True, "10ab12", "10ab122"),
        (zxing("Code128"), 23, True, "(01)0690123456789", "0106901234567891"),
        (zxing("Code128"), 24, False, "AB12345cd678e12345", None),
    ]
    for (read, kind, check_sum, text, expected), direction in product(readable, DIRECTIONS):
        # The ratio changes with the direction, because no value of it may make a symbol unreadable.
        yield case(read, kind, text, expected, size=(400 + 36 * len(text), 90), sixths=12, CheckSum=check_sum,
                   Direction=direction, BarRatio=(2, 3, 0.5, 7)[direction - 1])
    for first in string.digits:
        yield case(modules, 15, first + "12345678901", zint(first + "12345678901", "-b", "EANX"), size=(100, 9),
                   sixths=6, CheckSum=True, CaptionPosition=NO_CAPTION)
    # Fitted to a box in which a module is no whole number of pixels.
    yield case(zxing("Code128"), 24, "Order 20261226", size=(420, 70))

    zip_code = "01234567895"
    compared = [(2, 3, "0123456789", "0123456789", "C25IND"), (3, 3, "0123456789", "0123456789", "C25STANDARD"),
                (11, 1, "0123456789", "0123456789", "MSI_PLESSEY", "--vers=1")]
    for (kind, ratio, text, data, *options), direction in product(compared, DIRECTIONS):
        yield case(modules, kind, text, zint(data, "-b", *options), size=(400, 20), sixths=6, BarRatio=ratio,
                   Direction=direction, CaptionPosition=NO_CAPTION)
    for direction in DIRECTIONS:
        yield case(modules, POSTNET, zip_code + "0", zint(zip_code, "-b", "POSTNET"), size=(400, 20), sixths=6,
                   BarRatio=1, Direction=direction, CaptionPosition=NO_CAPTION)
    add_ons = [(19, f"{value}") for value in range(12, 16)] + [(20, f"5249{digit}") for digit in range(10)]
    for (kind, text), direction in product(add_ons, DIRECTIONS):
        yield case(modules, kind, text, zint(text, "-b", "EANX"), size=(100, 20), sixths=6, CheckSum=True,
                   Direction=direction, CaptionPosition=NO_CAPTION)
    for system, digit in product((0, 1), string.digits):
        yield case(modules, 17 + system, f"12678{digit}", zint(f"{system}12678{digit}", "-b", "UPCE"), size=(100, 9),
                   sixths=6, CheckSum=True, CaptionPosition=NO_CAPTION)


def qr_cases():
    read = zxing("QRCode")
    for version, level in product(range(1, 41), range(1, 5)):
        side = 4 * version + 17
        text = noise(string.ascii_lowercase, version * version // 2 + 3 * version + 3)
        for mask in range(1, 9) if FULL else [(version + level) % 8 + 1]:
            settings = dict(QRCodeVersion=version, QRCodeErrorLevel=level, QRCodeMask=mask, CaptionPosition=NO_CAPTION)
            yield case(read, QR_CODE, text, size=(3 * side, 3 * side), **settings)
            # A decoder would mend a few wrong modules without a word.
            same = zint(text, "-b", "QRCODE", f"--vers={version}", f"--secure={level}", f"--mask={mask - 1}")
            yield case(modules, QR_CODE, text, same, size=(side, side), **settings)
    for direction in DIRECTIONS:
        yield case(read, QR_CODE, "https://example.com/?id=12345678", size=(300, 200), Direction=direction)
    for code_page, text in (936, CHINESE), (65001, CHINESE), (932, "点茗漢字テスト 123"):
        yield case(read, QR_CODE, text, size=(200, 200), code_page=code_page)
    for alphabet, length in (string.digits, 7089), (CODE_39_SET[10:], 4296), (string.ascii_lowercase, 2953):
        yield case(read, QR_CODE, noise(alphabet, length), size=(531, 531), CaptionPosition=NO_CAPTION)
    for _ in range(200 if FULL else 20):
        yield case(read, QR_CODE, mixed_text(), size=(400, 400), code_page=28591, CaptionPosition=NO_CAPTION)


def mixed_text():
    alphabets = [string.digits, string.ascii_uppercase + " ", string.ascii_lowercase, string.punctuation + "\t\r\n",
                 "".join(map(chr, range(160, 256))) + "\0\1"]
    return "".join(noise(rng.choice(alphabets), rng.choice((1, 1, 2, 3, 6, 15))) for _ in range(rng.randint(1, 16)))


def pdf417_cases():
    def pdf417(text, size=(900, 450), **settings):
        return case(pdf417_and_level, PDF417, text, size=size, CaptionPosition=NO_CAPTION, **settings)

    compactions = ["PDF417 Text, mixed: <{[punctuation]}> 12", noise(string.digits, 100), "条码数据", CHINESE]
    for text, level in product(compactions, range(9)):
        yield pdf417(text, PDF417ErrorLevel=level)
    for direction, simple in product(DIRECTIONS, (False, True)):
        yield pdf417(compactions[0], Direction=direction, PDF417Simple=simple, PDF417Columns=3)
    for rows, columns in (3, 0), (0, 30), (20, 5), (3, 1), (90, 2710), (90, 20):
        yield pdf417(compactions[0], size=(1800, 450), PDF417Rows=rows, PDF417Columns=columns)
    yield pdf417(CHINESE, code_page=936)
    yield pdf417(noise(string.ascii_uppercase, 1850), size=(1800, 450))
    for _ in range(500 if FULL else 40):
        yield pdf417(mixed_text(), code_page=28591, PDF417Columns=4)


def data_matrix_cases():
    def data_matrix(text, read=dmtxread, size=(240, 240), **settings):
        return case(read, DATA_MATRIX, text, size=size, **settings)

    for encoding, direction in product(range(2, 9), DIRECTIONS):
        yield data_matrix("DATA MATRIX 123456", DtmxEncoding=encoding, Direction=direction)
    for code_page in 936, 65001:
        yield data_matrix(CHINESE, zxing("DataMatrix"), code_page=code_page)
    for matrix_size in range(4, 34):
        yield data_matrix("1234", size=(432, 432), DtmxMatrixSize=matrix_size, CaptionPosition=NO_CAPTION)
    for _ in range(500 if FULL else 20):
        yield data_matrix(mixed_text(), zxing("DataMatrix"), code_page=28591, CaptionPosition=NO_CAPTION)


def main():
    cases = [*linear_cases(), *qr_cases(), *pdf417_cases(), *data_matrix_cases()]
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "jobs.json").write_text(json.dumps([job for job, _, _ in cases]))
        subprocess.run([*sys.argv[1:], "Z:" + folder], check=True)

        def failure(number):
            job, read, expected = cases[number]
            found = read(Path(folder, f"{number}.pgm"), job)
            if not found or found != expected:
                return f"{job}\n  expected {expected!r:.300}\n  found {found!r:.300}"
            return None

        with ThreadPoolExecutor(4) as pool:
            failures = list(filter(None, pool.map(failure, range(len(cases)))))
    print(*failures, f"{len(cases) - len(failures)} of {len(cases)} barcodes are right", sep="\n")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
