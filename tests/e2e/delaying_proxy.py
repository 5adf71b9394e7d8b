#!/usr/bin/env python3
"""Serves X display LISTEN as a slow link to X display TARGET: every chunk, either way, is
passed on DELAY seconds after it arrived, in order, as over a long network path.

    delaying_proxy.py LISTEN TARGET DELAY

Both displays are numbers. The proxy listens on TCP, at 127.0.0.1 port 6000 + LISTEN, as a
display forwarded from another machine is reached: there libxcb can pass no file
descriptors, so Qt talks to it as to a remote display. It writes "ready" on stdout once it
listens.
"""
import asyncio
import sys


async def pipe(reader, writer, delay):
    loop = asyncio.get_running_loop()
    while True:
        data = await reader.read(65536)
        # call_at keeps the order of equal deadlines, and deadlines only grow.
        if not data:
            loop.call_at(loop.time() + delay, writer.close)
            return
        loop.call_at(loop.time() + delay, writer.write, data)


async def main(listen, target, delay):
    async def serve(client_reader, client_writer):
        server_reader, server_writer = await asyncio.open_unix_connection(
            f"\0/tmp/.X11-unix/X{target}")
        await asyncio.gather(pipe(client_reader, server_writer, delay),
                             pipe(server_reader, client_writer, delay))

    server = await asyncio.start_server(serve, "127.0.0.1", 6000 + int(listen))
    print("ready", flush=True)
    async with server:
        await server.serve_forever()


if __name__ == "__main__":
    asyncio.run(main(sys.argv[1], sys.argv[2], float(sys.argv[3])))
