// SPDX-FileCopyrightText: 2026 The simple_calculator authors
// SPDX-License-Identifier: MIT
// Parses each workflow file given with GitHub's own parser and its schema, and
// exits non-zero on the first error it reports.
// Run as: node check-workflow.mjs FILE...
import { readFileSync } from "node:fs";
import { register } from "node:module";

// The parser imports its schema as JSON without an import attribute, which
// Node.js 20 refuses; this hook hands such a file over as a module.
register(
  "data:text/javascript," +
    encodeURIComponent(`
      import { readFile } from "node:fs/promises";
      export async function load(url, context, nextLoad) {
        if (!url.endsWith(".json")) return nextLoad(url, context);
        const json = await readFile(new URL(url), "utf8");
        return { format: "module", source: "export default " + json + ";", shortCircuit: true };
      }`),
);
const { parseWorkflow, convertWorkflowTemplate, NoOperationTraceWriter } = await import(
  "@actions/workflow-parser"
);

// An action from elsewhere is pinned by its full commit hash; a local one
// (./path) or a container (docker://) is not a commit.
const pinned = /^(\.\/|docker:\/\/)|@[0-9a-f]{40}$/;

let failed = false;
for (const name of process.argv.slice(2)) {
  const parsed = parseWorkflow(
    { name, content: readFileSync(name, "utf8") },
    new NoOperationTraceWriter(),
  );
  const template =
    parsed.value === undefined ? undefined : await convertWorkflowTemplate(parsed.context, parsed.value);
  // The template's errors hold the parser's too.
  const errors = (template?.errors ?? parsed.context.errors.getErrors()).map((e) => e.message ?? e.Message ?? String(e));
  if (template === undefined && errors.length === 0) {
    errors.push("no workflow in it");
  }
  for (const job of template?.jobs ?? []) {
    for (const step of job.steps ?? []) {
      if (step.uses && !pinned.test(step.uses.value)) {
        errors.push(`job ${job.id.value}: ${step.uses.value} is not pinned by a commit hash`);
      }
    }
  }
  for (const error of new Set(errors)) {
    console.error(`${name}: ${error}`);
  }
  if (errors.length > 0) {
    failed = true;
  } else {
    console.log(`${name}: valid, jobs ${template.jobs.map((job) => job.id.value).join(", ")}`);
  }
}
process.exit(failed ? 1 : 0);
