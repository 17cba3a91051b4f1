// The service under another program's control, for tests and benchmarks: node remote.js <port> [<server options as JSON>]
// Each line of input, {"tag": 1, "emit": "requestRender", "args": [...]}, goes to the newest connection.
// Each line of output is {"event": ..., "value": ...}; an acknowledgement is the event "answer", with the line's tag.
'use strict';

const readline = require('node:readline');
const { startService } = require('./service');

const report = (event, value, tag) => console.log(JSON.stringify({ event, value, tag }));
let newest = null;

startService(Number(process.argv[2]), JSON.parse(process.argv[3] ?? '{}'), (socket, name, value) => {
    if (name === 'connect')
        newest = socket;
    report(name, value);
}).then((port) => report('listening', port));

readline.createInterface({ input: process.stdin })
    .on('line', (line) => {
        const { tag, emit, args } = JSON.parse(line);
        newest?.emit(emit, ...args, (value) => report('answer', value, tag));
    })
    .on('close', () => process.exit());
