"""The data server of the tests. Listens on a free loopback port and writes that port to the file it is given."""
import base64
import gzip
import http.server
import os
import sys
import time
import zlib

JSON = '{"订单":[{"编号":1,"金额":2.5},{"编号":2,"金额":3}]}'
XML = "<r><o><编号>1</编号><金额>2.5</金额></o></r>"


def zipped(body, encoding):
    return 200, {"qv_zip_type": "deflate", "qv_zip_encode": encoding}, body


def raw_deflate(data):
    packer = zlib.compressobj(wbits=-zlib.MAX_WBITS)
    return packer.compress(data) + packer.flush()


MEBIBYTE = 1 << 20


def bomb():
    """A zlib stream of a few MB that inflates to 600 MiB of blanks, made once, when it is first asked for."""
    if not hasattr(bomb, "body"):
        packer = zlib.compressobj(1)
        blanks = b" " * MEBIBYTE
        bomb.body = b"".join(packer.compress(blanks) for _ in range(600)) + packer.flush()
    return zipped(bomb.body, "utf-8")


def one_mebibyte_of_json(extra):
    """A document with a table, padded to 1 MiB and `extra` bytes more."""
    head, tail = b'{"t":[{"a":1},{"a":2}],"p":"', b'"}'
    return 200, {}, head + b"x" * (MEBIBYTE + extra - len(head) - len(tail)) + tail


RESPONSES = {
    "/plain.json": (200, {}, JSON.encode()),
    "/plain.xml": (200, {}, XML.encode("utf-16")),
    "/zlib": zipped(zlib.compress(JSON.encode("utf-8-sig")), "utf-8"),
    "/raw": zipped(raw_deflate(XML.encode("utf-16-le")), "utf16"),
    "/base64": zipped(base64.encodebytes(zlib.compress(JSON.encode("gbk"))), "gb2312"),
    "/empty-zip": zipped(b"", "utf-8"),
    "/truncated-zip": zipped(zlib.compress(XML.encode())[:-6], "utf-8"),
    "/utf16be": (200, {}, ("\ufeff" + XML).encode("utf-16-be")),
    "/broken": (500, {}, b"broken"),
    "/empty": (200, {}, b""),
    "/csv": (200, {}, "编号,金额\n1,2.5\n".encode()),
    "/gzip-encoded": (200, {"Content-Encoding": "gzip"}, gzip.compress(JSON.encode())),
    "/deflate-encoded": (200, {"Content-Encoding": "deflate"}, zlib.compress(XML.encode())),
    "/raw-deflate-encoded": (200, {"Content-Encoding": "Deflate"}, raw_deflate(JSON.encode())),
    "/gzip-zipped": (200, {"Content-Encoding": "x-gzip", "qv_zip_type": "deflate", "qv_zip_encode": "utf-8"},
                     gzip.compress(zlib.compress(JSON.encode()))),
    "/gzip-broken": (200, {"Content-Encoding": "gzip"}, gzip.compress(JSON.encode())[:-12]),
    "/gzip-two-mebibytes": (200, {"Content-Encoding": "gzip"}, gzip.compress(b" " * 2 * MEBIBYTE)),
}
GENERATED = {
    "/bomb": bomb,
    "/mebibyte": lambda: one_mebibyte_of_json(0),
    "/mebibyte-and-one": lambda: one_mebibyte_of_json(1),
}


# The sources that keep a client waiting do so for this long at most, and then stop by themselves.
LONGEST_WAIT = 5
REDIRECTS_BEFORE_GIVING_UP = 30


class Handler(http.server.BaseHTTPRequestHandler):
    uploads = {}
    requests = {}  # of each /counted/NAME, asked for by /count/NAME

    def hostile(self):
        """Answers as a source that never answers, or too slowly, or sends the client round in circles. False for
        a path that is none of these."""
        if self.path.startswith("/loop/"):
            step = int(self.path.split("/")[2])
            if step < REDIRECTS_BEFORE_GIVING_UP:
                self.reply(302, {"Location": f"/loop/{step + 1}"}, b"")
            else:
                self.reply(500, {}, b"")
        elif self.path == "/silent":
            time.sleep(LONGEST_WAIT)
        elif self.path == "/trickle-headers":
            self.trickle(b"HTTP/1.0 200 OK\r\nX-Pad: " + b"x" * 1000)
        elif self.path == "/trickle-body":
            self.trickle(b"HTTP/1.0 200 OK\r\nContent-Length: 1000\r\n\r\n" + b" " * 1000)
        elif self.path == "/stalled-large":
            try:
                self.wfile.write(b"HTTP/1.0 200 OK\r\nContent-Length: %d\r\n\r\n" % (2 * MEBIBYTE))
                self.wfile.write(b" " * (MEBIBYTE + 1))
                self.wfile.flush()
                time.sleep(LONGEST_WAIT)
            except OSError:
                pass
        elif self.path.startswith("/counted/"):
            self.requests[self.path] = self.requests.get(self.path, 0) + 1
            self.reply(*RESPONSES["/plain.json"])
            return True
        elif self.path.startswith("/count/"):
            count = self.requests.get("/counted/" + self.path[len("/count/"):], 0)
            self.reply(200, {}, str(count).encode())
            return True
        else:
            return False
        self.close_connection = True
        return True

    def trickle(self, data):
        """Sends the data a byte at a time, as fast as to take LONGEST_WAIT for it all."""
        pause = LONGEST_WAIT / len(data)
        try:
            for byte in data:
                self.wfile.write(bytes([byte]))
                self.wfile.flush()
                time.sleep(pause)
        except OSError:
            pass

    def do_GET(self):
        if self.hostile():
            return
        if self.path == "/get-only":
            self.reply(*RESPONSES["/plain.json"])
        elif self.path in self.uploads:
            self.reply(200, {}, self.uploads[self.path])
        else:
            self.reply(404, {}, b"")

    def do_POST(self):
        body = self.rfile.read(int(self.headers.get("Content-Length", 0)))
        if self.hostile():
            return
        if self.path == "/get-only":
            self.reply(405, {}, b"")
        elif self.path == "/echo":
            self.reply(200, {}, body)
        elif self.path.startswith("/uploads/"):
            self.uploads[self.path] = body
            self.reply(200, {}, b"")
        elif self.path in GENERATED:
            self.reply(*GENERATED[self.path]())
        else:
            self.reply(*RESPONSES.get(self.path, (404, {}, b"")))

    def reply(self, status, headers, body):
        self.send_response(status)
        for name, value in headers.items():
            self.send_header(name, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)


server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(sys.argv[1] + ".new", "w") as file:
    print(server.server_port, file=file)
os.rename(sys.argv[1] + ".new", sys.argv[1])
server.serve_forever()
