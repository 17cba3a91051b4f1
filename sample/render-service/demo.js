// Starts the service and a render server, asks for a few pictures of the sample range and prints their paths.
//   node demo.js <log file> <render server> [<its arguments>...]
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const { startService } = require('./service');

const REQUESTS = [
    { bikeid: 'morvane', bikecolor: 'ember-red' },
    { bikeid: 'morvane-s', bikecolor: 'glacier-white', camera: 40 },
    { bikeid: 'quessar', bikecolor: 'fjord-blue', partid: ['OX-QS-101', 'OX-QS-102', 'OX-QS-301'], format: 'png' },
    { bikeid: 'pellino', bikecolor: 'lagoon', camera: 0 },
];

async function askForPictures(socket) {
    for (const request of REQUESTS) {
        const answer = await socket.timeout(120000).emitWithAck('requestRender', request);
        if (!fs.existsSync(answer))
            throw new Error(answer);
        console.log(`${JSON.stringify(request)}\n    ${answer}`);
    }
}

async function main([logFile, program, ...programArguments]) {
    let server = null;
    const ready = new Promise((resolve, reject) => {
        const onEvent = (socket, name, value) => name === 'serverReady' && value && resolve(socket);
        startService(Number(process.env.ORVEX_RENDER_PORT ?? 3000), {}, onEvent).then((port) => {
            const log = fs.openSync(logFile, 'w');
            server = spawn(program, programArguments,
                           { stdio: ['ignore', log, log], env: { ...process.env, ORVEX_RENDER_PORT: port } });
            server.on('exit', () => reject(new Error(`The render server has stopped; see ${logFile}`)));
        }, reject);
        setTimeout(() => reject(new Error(`The render server did not become ready; see ${logFile}`)), 180000);
    });
    try {
        await askForPictures(await ready);
    } finally {
        if (server?.kill())
            await new Promise((resolve) => server.on('exit', resolve));
    }
}

main(process.argv.slice(2)).then(() => process.exit(0), (error) => {
    console.error(error.message);
    process.exit(1);
});
