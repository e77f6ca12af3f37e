// What the page's benchmarks share: headless Chromium launched as the browser tests launch it, and
// the CPU time of every one of its processes, read from /proc (the DevTools protocol's own task
// accounting leaves out most of what a frame costs: the canvas's resource, the compositor, the GPU
// process's software drawing).
import {readdirSync, readFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

export const repository = resolve(dirname(fileURLToPath(import.meta.url)), '..');
const require = createRequire(join(repository, 'tests/web/package.json'));
const { chromium } = require('playwright-core');

export function launch()
{
    return chromium.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: [
            '--disable-gpu', '--disable-background-networking', '--disable-component-update', '--no-first-run',
            '--disable-sync', '--disable-quic'
        ],
    });
}

const ticksPerSecond = 100; // USER_HZ on Linux

// utime + stime (seconds) of every process this one started (the browser and its children), alive now.
export function cpuSeconds()
{
    const root = process.pid;
    const parent = new Map(), busy = new Map();
    for (const name of readdirSync('/proc')) {
        if (!/^\d+$/.test(name))
            continue;
        let stat;
        try {
            stat = readFileSync(`/proc/${name}/stat`, 'utf8');
        } catch {
            continue; // gone meanwhile
        }
        // The command may hold spaces and parentheses: the fields start after the last ')'.
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        parent.set(Number(name), Number(fields[1]));
        busy.set(Number(name), Number(fields[11]) + Number(fields[12]));
    }
    let ticks = 0;
    for (const [pid, value] of busy) {
        for (let p = parent.get(pid) ?? 0; p > 1; p = parent.get(p) ?? 0) {
            if (p === root) {
                ticks += value;
                break;
            }
        }
    }
    return ticks / ticksPerSecond;
}

// Share of one core (1 = a whole core) the browser's processes use while `body` runs (one browser at a time).
export async function cpuShare(body)
{
    const before = cpuSeconds(), started = performance.now();
    const result = await body();
    const share = (cpuSeconds() - before) / ((performance.now() - started) / 1000);
    return { share, result };
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
export const round = (v, digits = 1) => Number(v.toFixed(digits));
