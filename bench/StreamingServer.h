// A server on the loopback interface that answers every request with a body of the given size, made as it is sent,
// so that the benchmark measures the memory of the client alone.
#pragma once

#include <algorithm>
#include <string>
#include <thread>

#include <zlib.h>

// The sockets of windows.h are enough for a server of one connection at a time.
#include "platform/Win32.h"

namespace QVBench
{
class StreamingServer
{
public:
    // A JSON document of `bytes` bytes, with a table and a parameter as long as it takes, with or without a
    // Content-Length header; without, the end of the connection ends it. Compressed, it is sent with gzip and no
    // length.
    enum class Encoding
    {
        Plain,
        Gzip
    };
    StreamingServer(size_t bytes, bool namesLength, Encoding encoding = Encoding::Plain)
        : m_bytes(bytes), m_namesLength(namesLength && encoding == Encoding::Plain), m_encoding(encoding)
    {
        WSADATA data;
        WSAStartup(MAKEWORD(2, 2), &data);
        m_listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        int length = sizeof(address);
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        listen(m_listener, 4);
        m_thread = std::thread([this] { Serve(); });
    }
    StreamingServer(const StreamingServer&) = delete;
    StreamingServer& operator=(const StreamingServer&) = delete;
    ~StreamingServer()
    {
        closesocket(m_listener);
        m_thread.join();
        WSACleanup();
    }

    std::wstring Url() const { return L"http://127.0.0.1:" + std::to_wstring(m_port) + L"/d.json"; }

private:
    void Serve() const
    {
        for (SOCKET client; (client = accept(m_listener, nullptr, nullptr)) != INVALID_SOCKET; closesocket(client))
        {
            char request[4096];
            recv(client, request, sizeof(request), 0);
            std::string head = "HTTP/1.0 200 OK\r\n";
            if (m_namesLength)
                head += "Content-Length: " + std::to_string(m_bytes) + "\r\n";
            if (m_encoding == Encoding::Gzip)
                head += "Content-Encoding: gzip\r\n";
            head += "\r\n";
            send(client, head.data(), static_cast<int>(head.size()), 0);
            SendDocument(client);
            constexpr int kNoMoreSending = 1;
            shutdown(client, kNoMoreSending);
        }
    }

    void SendDocument(SOCKET client) const
    {
        const auto sendAll = [client](const char* data, size_t size) {
            return send(client, data, static_cast<int>(size), 0) == static_cast<int>(size);
        };
        z_stream stream{};
        constexpr int kGzip = MAX_WBITS + 16;
        if (m_encoding == Encoding::Gzip)
            deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, kGzip, 8, Z_DEFAULT_STRATEGY);
        std::string compressed(64 * 1024, '\0');
        const auto put = [&](std::string_view text, int flush = Z_NO_FLUSH) {
            if (m_encoding == Encoding::Plain)
                return sendAll(text.data(), text.size());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
            stream.avail_in = static_cast<uInt>(text.size());
            do
            {
                stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
                stream.avail_out = static_cast<uInt>(compressed.size());
                deflate(&stream, flush);
                if (!sendAll(compressed.data(), compressed.size() - stream.avail_out))
                    return false;
            } while (stream.avail_out == 0);
            return true;
        };
        const std::string opening = R"({"t":[{"a":1},{"a":2}],"p":")";
        const std::string closing = R"("})";
        const std::string piece(64 * 1024, 'x');
        bool sending = put(opening);
        for (size_t sent = opening.size() + closing.size(); sending && sent < m_bytes;)
        {
            const size_t count = std::min(piece.size(), m_bytes - sent);
            sending = put(std::string_view(piece).substr(0, count));
            sent += count;
        }
        if (sending)
            put(closing, Z_FINISH);
        if (m_encoding == Encoding::Gzip)
            deflateEnd(&stream);
    }

    size_t m_bytes;
    bool m_namesLength;
    Encoding m_encoding;
    SOCKET m_listener;
    unsigned short m_port = 0;
    std::thread m_thread;
};
}
