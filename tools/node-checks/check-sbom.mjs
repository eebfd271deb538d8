// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Validates each CycloneDX bill of materials given against the CycloneDX 1.6
// JSON schema, offline, and exits non-zero on the first that fails.
// Run as: node check-sbom.mjs FILE.cdx.json...
import { readFileSync } from "node:fs";
import { Validation } from "@cyclonedx/cyclonedx-library";

const validator = new Validation.JsonStrictValidator("1.6");  // CycloneDX 1.6
let failed = false;
for (const name of process.argv.slice(2)) {
  const errors = await validator.validate(readFileSync(name, "utf8"));
  if (errors === null) {
    console.log(`${name}: valid CycloneDX 1.6`);
  } else {
    console.error(`${name}: ${JSON.stringify(errors, null, 2)}`);
    failed = true;
  }
}
process.exit(failed ? 1 : 0);
