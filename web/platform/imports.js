// The module's imports from the page, named for the link; start.js
// gives them to the module, which no runtime of emscripten's runs.
mergeInto(LibraryManager.library, {
  page_show: function() {},
  page_window: function() {},
  page_view: function() {},
  page_next_event: function() {},
});
