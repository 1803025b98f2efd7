// A server on the loopback interface that answers every request with a body of the given size, made as it is sent,
// so that the benchmark measures the memory of the client alone.
#pragma once

#include <algorithm>
#include <string>
#include <thread>

// The sockets of windows.h are enough for a server of one connection at a time.
#include "platform/Win32.h"

namespace QVBench
{
class StreamingServer
{
public:
    // A JSON document of `bytes` bytes, with a table and a parameter as long as it takes, with or without a
    // Content-Length header; without, the end of the connection ends it.
    StreamingServer(size_t bytes, bool namesLength) : m_bytes(bytes), m_namesLength(namesLength)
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
            head += "\r\n";
            send(client, head.data(), static_cast<int>(head.size()), 0);
            const std::string opening = R"({"t":[{"a":1},{"a":2}],"p":")";
            const std::string closing = R"("})";
            const std::string piece(64 * 1024, 'x');
            send(client, opening.data(), static_cast<int>(opening.size()), 0);
            for (size_t sent = opening.size() + closing.size(); sent < m_bytes;)
            {
                const int count = static_cast<int>(std::min(piece.size(), m_bytes - sent));
                if (send(client, piece.data(), count, 0) != count)
                    break;
                sent += count;
            }
            send(client, closing.data(), static_cast<int>(closing.size()), 0);
            constexpr int kNoMoreSending = 1;
            shutdown(client, kNoMoreSending);
        }
    }

    size_t m_bytes;
    bool m_namesLength;
    SOCKET m_listener;
    unsigned short m_port = 0;
    std::thread m_thread;
};
}
