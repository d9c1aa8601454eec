"""Passes a program's connections to a display server through, and on a word holds back all that the program sends
from its next beep on, as a machine does that freezes after the program has refused a key but before the server has
rung the beep or shown the message. What the server sends the program, the keys among them, goes on coming."""

import contextlib
import os
import socket
import struct
import threading

BELL = 104  # the request that rings the bell


class Relay:
    def __init__(self, display):
        self._server = f"\0/tmp/.X11-unix/X{display.lstrip(':').split('.')[0]}"
        self._listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for number in range(600, 700):
            try:
                self._listener.bind(f"\0/tmp/.X11-unix/X{number}")
                break
            except OSError:
                continue
        self.display = f":{number}"
        self._listener.listen(16)
        self._open = threading.Event()
        self._open.set()
        self._armed = False
        self.held = threading.Event()  # set once a beep has been held back
        self._lock = threading.Lock()
        threading.Thread(target=self._accept, daemon=True).start()

    def hold_from_the_next_beep(self):
        with self._lock:
            self._armed = True
            self.held.clear()

    def release(self):
        self._open.set()

    def close(self):
        self._open.set()
        self._listener.close()

    def _accept(self):
        while True:
            try:
                client, _ = self._listener.accept()
            except OSError:
                return
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            server.connect(self._server)
            threading.Thread(target=self._down, args=(server, client), daemon=True).start()
            threading.Thread(target=self._up, args=(client, server), daemon=True).start()

    @staticmethod
    def _down(server, client):
        with server, client, contextlib.suppress(OSError):
            while True:
                data, fds, _, _ = socket.recv_fds(server, 65536, 16)
                if not data:
                    return
                Relay._send(client, data, fds)

    @staticmethod
    def _send(to, data, fds):
        """File descriptors, as a shared picture's, pass with the bytes that they came with."""
        if fds:
            sent = socket.send_fds(to, [data], fds)
            for fd in fds:
                os.close(fd)
            data = data[sent:]
        to.sendall(data)

    def _up(self, client, server):
        pending = b""
        descriptors = []

        def read(size):
            nonlocal pending
            while len(pending) < size:
                data, fds, _, _ = socket.recv_fds(client, 65536, 16)
                if not data:
                    raise EOFError
                pending += data
                descriptors.extend(fds)
            taken, pending = pending[:size], pending[size:]
            return taken

        def send(request):
            fds = descriptors[:]
            descriptors.clear()
            self._send(server, request, fds)

        try:
            head = read(12)
            order = "<" if head[0:1] == b"l" else ">"
            name, data = struct.unpack(order + "HH", head[6:10])
            send(head + read(-(-name // 4) * 4 + -(-data // 4) * 4))
            while True:
                request = read(4)
                (length,) = struct.unpack(order + "H", request[2:4])
                if length == 0:  # a big request, whose length follows
                    extra = read(4)
                    (length,) = struct.unpack(order + "I", extra)
                    request += extra
                request += read(length * 4 - len(request))
                with self._lock:
                    if self._armed and request[0] == BELL:
                        self._armed = False
                        self._open.clear()
                        self.held.set()
                self._open.wait()
                send(request)
        except (EOFError, OSError):
            pass
        finally:
            client.close()
            server.close()
