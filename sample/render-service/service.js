// The stand-in render-request service: a stock socket.io server on loopback.
'use strict';

const http = require('node:http');
const { Server } = require('socket.io');

// Resolves with the port once it listens. onEvent(socket, name, value) hears what each render server does and reports.
function startService(port, options, onEvent) {
    const server = http.createServer();
    new Server(server, { serveClient: false, ...options }).on('connection', (socket) => {
        for (const name of ['serverReady', 'errorRequest']) {
            socket.on(name, (value, acknowledge) => {
                acknowledge?.('received');
                onEvent(socket, name, value);
            });
        }
        socket.on('disconnect', (reason) => onEvent(socket, 'disconnect', reason));
        onEvent(socket, 'connect', socket.id);
    });
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', () => resolve(server.address().port));
    });
}

module.exports = { startService };
