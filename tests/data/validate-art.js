// Checks every model in data/art/ with the Khronos glTF Validator: a file with an error fails the run.
// Warnings and notes are printed but pass. Usage: node validate-art.js VALIDATOR-MODULE-FOLDER ART-FOLDER
'use strict';
const fs = require('fs');
const path = require('path');

const [validatorFolder, artFolder] = process.argv.slice(2);
if (!validatorFolder || !artFolder) {
  console.error('usage: validate-art.js VALIDATOR-FOLDER ART-FOLDER');
  process.exit(2);
}
const validator = require(path.resolve(validatorFolder));

async function main() {
  const files = fs.existsSync(artFolder)
    ? fs.readdirSync(artFolder).filter((f) => f.endsWith('.glb')).sort()
    : [];
  let failed = 0;
  for (const file of files) {
    const bytes = new Uint8Array(fs.readFileSync(path.join(artFolder, file)));
    const report = await validator.validateBytes(bytes, { uri: file, maxIssues: 200 });
    const { numErrors, numWarnings, numInfos } = report.issues;
    console.log(`${file}: ${numErrors} errors, ${numWarnings} warnings, ${numInfos} notes`);
    for (const message of report.issues.messages) {
      if (message.severity <= 1) console.log(`  ${message.severity === 0 ? 'error' : 'warning'} ${message.code} ${message.pointer ?? ''}: ${message.message}`);
    }
    if (numErrors > 0) failed += 1;
  }
  console.log(`${files.length} models checked, ${failed} with errors`);
  process.exit(failed > 0 ? 1 : 0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
