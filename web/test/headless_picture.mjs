// The headless backend's 320 x 200 picture, for comparing the page with it.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

const kDarvscript = process.env.DARVSCRIPT || 'build/release/bin/darvscript';

// The picture after the darvscript lines, run on a diskette of their own, as a PNG's bytes.
export function headlessPicture(program, lines) {
  const folder = mkdtempSync(join(tmpdir(), 'darv-picture-'));
  try {
    const picture = join(folder, 'picture.png');
    execFileSync(kDarvscript, ['--disk', folder, program],
      { input: [...lines, `png ${picture}`, 'quit', ''].join('\n') });
    return readFileSync(picture);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
