// Test programs under node see the environment ctest gives them, as a native program would.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  Object.assign(ENV, process.env);
});
