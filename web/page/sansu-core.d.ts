// The emscripten build's factory (build-web/core/sansu-core.js), which the bundler puts in as
// the module 'sansu-core'.
declare module 'sansu-core' {
    const SansuCore: (options: { wasmBinary: Uint8Array }) => Promise<import('./core.js').Core>;
    export default SansuCore;
}
