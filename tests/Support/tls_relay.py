#!/usr/bin/env python3
"""The TLS side of a test process's local HTTPS servers when its own TLS cannot serve (Schannel
under Wine).

    tls_relay.py <control port>

Connects to the test process on 127.0.0.1:<control port> and takes one JSON request a line:
  {"open": <port of a plain HTTP server>, "certificate": PEM, "key": PEM}
      listens on a free port of 127.0.0.1 with that certificate and answers the port as a line;
      each connection, once its handshake is done, is relayed to the server's port, byte for byte
      both ways, until either side ends it;
  {"close": <port answered before>}
      stops listening there (no answer).
Ends when the control connection does, that is with the test process. Loopback only."""

import asyncio
import json
import os
import ssl
import sys
import tempfile

CHUNK = 64 * 1024


async def pump(reader, writer):
    """Copies until the end of the stream, no faster than the writer's peer takes it."""
    try:
        while data := await reader.read(CHUNK):
            writer.write(data)
            await writer.drain()
    except (ConnectionError, ssl.SSLError):
        pass


async def relay(client_reader, client_writer, upstream):
    try:
        upstream_reader, upstream_writer = await asyncio.open_connection("127.0.0.1", upstream)
    except OSError:
        client_writer.close()
        return
    directions = [asyncio.create_task(pump(client_reader, upstream_writer)),
                  asyncio.create_task(pump(upstream_reader, client_writer))]
    # Either side's end ends the connection for both: the end of the server's answer reaches the
    # client as the end of the TLS stream, the client's departure reaches the server.
    await asyncio.wait(directions, return_when=asyncio.FIRST_COMPLETED)
    for direction in directions:
        direction.cancel()
    for writer in (client_writer, upstream_writer):
        writer.close()


def tls_context(certificate, key):
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    with tempfile.TemporaryDirectory() as folder:
        paths = []
        for name, pem in (("certificate.pem", certificate), ("key.pem", key)):
            path = os.path.join(folder, name)
            with open(path, "w", encoding="ascii") as file:
                file.write(pem)
            paths.append(path)
        context.load_cert_chain(*paths)
    return context


async def open_listener(request):
    upstream = request["open"]
    return await asyncio.start_server(
        lambda reader, writer: relay(reader, writer, upstream), "127.0.0.1", 0,
        ssl=tls_context(request["certificate"], request["key"]))


async def main(control_port):
    # Handshakes the client refuses (an untrusted certificate) are expected: nothing to report.
    asyncio.get_running_loop().set_exception_handler(lambda loop, context: None)
    control_reader, control_writer = await asyncio.open_connection("127.0.0.1", control_port)
    listeners = {}
    try:
        while line := await control_reader.readline():
            request = json.loads(line)
            if "close" in request:
                listener = listeners.pop(request["close"], None)
                if listener:
                    listener.close()
                continue
            listener = await open_listener(request)
            port = listener.sockets[0].getsockname()[1]
            listeners[port] = listener
            control_writer.write(b"%d\n" % port)
            await control_writer.drain()
    except ConnectionError:
        pass


if __name__ == "__main__":
    asyncio.run(main(int(sys.argv[1])))
