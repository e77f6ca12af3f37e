// What the page puts on its global object, for the functions the tests run in the page.
declare var SANSU_ASSETS: Record<string, string>;
