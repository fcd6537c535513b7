// The page's side of the browser backend (src/platform/web/page_bridge.cpp calls DarvPage):
// keys recorded for the program, the canvas, the speaker through Web Audio, game controllers,
// the diskette folder kept in IndexedDB, and the downloads. Included in the program's script.
var DarvPage = {
  canvas: null,
  stage: null,
  context: null,
  touch: false,
  shiftPixels: 0,
  ended: false,
  keys: [],
  pointers: [],
  resized: true,
  wake: null,
  timer: 0,
  channel: new MessageChannel(),
  firstPictureMs: null,
  // The screen's text rows, published by the program at every picture it shows; the announcer
  // turns them into sentences for a screen reader.
  shownText: null,
  wantsScreenText: true,
  announcer: null,
  get screenText() {
    return this.shownText;
  },
  set screenText(rows) {
    this.shownText = rows;
    if (this.announcer) this.announcer.showScreen(rows, this.snapshotText());
  },

  start() {
    this.canvas = document.getElementById('screen');
    this.stage = document.getElementById('stage');
    const region = document.getElementById('announcements');
    if (region && typeof DarvAnnouncer === 'object') this.announcer = new DarvAnnouncer.Announcer(region);
    this.context = this.canvas.getContext('2d', { alpha: false });
    this.channel.port1.onmessage = () => this.wakeNow();
    this.startTouchKeys();
    new ResizeObserver(() => this.fitCanvas()).observe(this.stage);
    this.followPixelRatio();
    this.fitCanvas();
    window.addEventListener('keydown', (event) => this.onKey(event));
    window.addEventListener('pointerdown', () => this.sound.start());
    this.stage.addEventListener('pointerdown', (event) => this.onPointer(event));
    // Leaving the page, for good or not (a phone may drop it from memory), writes the game in
    // progress to the record file.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') this.recordUnfinished();
    });
    window.addEventListener('pagehide', () => this.recordUnfinished());
    for (const button of document.querySelectorAll('[data-download]')) {
      button.addEventListener('click', (event) => {
        this.download(button.dataset.download);
        event.currentTarget.blur();
      });
    }
  },

  // The picture is 320 x 240 units (its pixels are 5:6), with as much border beside it as
  // register 2's shift uses, and the program draws it into the canvas at a whole factor of
  // those units. Where factor 2 or more fits the stage, the canvas is shown at that factor, one
  // of its pixels on each of the screen's: sharp. Below factor 2, and on a touch screen, it is
  // drawn at the next whole factor up and scaled smoothly to the largest size that fits.
  fitCanvas() {
    const unitsWide = 320 + 2 * Math.abs(this.shiftPixels);
    const ratio = window.devicePixelRatio || 1;
    const roomWide = this.stage.clientWidth * ratio;
    const roomHigh = this.stage.clientHeight * ratio;
    const scale = Math.max(Math.min(roomWide / unitsWide, roomHigh / 240), 1 / 240);
    const smooth = this.touch || scale < 2;
    const factor = smooth ? Math.min(Math.max(Math.ceil(scale), 1), 8) : Math.floor(scale);
    const shown = smooth ? scale : factor;
    const style = this.canvas.style;
    style.width = (unitsWide * shown) / ratio + 'px';
    style.height = (240 * shown) / ratio + 'px';
    // On the screen's pixel grid, so that whole factors stay sharp. On a phone held upright the
    // picture goes to the top, with the room below it for the end line and taps.
    const top = this.touch && roomHigh > roomWide ? 0 : (roomHigh - 240 * shown) / 2;
    style.left = Math.round((roomWide - unitsWide * shown) / 2) / ratio + 'px';
    style.top = Math.round(top) / ratio + 'px';
    style.imageRendering = smooth ? 'auto' : 'pixelated';
    this.placeEndLine();
    const width = unitsWide * factor;
    const height = 240 * factor;
    if (width === this.canvas.width && height === this.canvas.height) return;
    this.canvas.width = width;
    this.canvas.height = height;
    this.resized = true;
    this.wakeNow();
  },

  // A window moved to a screen of another density keeps its size in CSS pixels.
  followPixelRatio() {
    if (!window.matchMedia) return;
    const query = window.matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
    query.addEventListener('change', () => {
      this.followPixelRatio();
      this.fitCanvas();
    }, { once: true });
  },

  // The program tells the page where register 2 has put the picture (in 320-wide pixels, at
  // most the 48 of the border either way) and the border's colour, before it draws.
  setPictureBorder(shiftPixels, rgb) {
    this.stage.style.backgroundColor = '#' + rgb.toString(16).padStart(6, '0');
    if (shiftPixels === this.shiftPixels) return;
    this.shiftPixels = shiftPixels;
    this.fitCanvas();
  },

  // The line under the picture once a program has ended; where the picture fills the stage's
  // height, over its foot.
  showProgramEnded(ended) {
    this.ended = ended;
    const line = document.getElementById('ended');
    if (line) line.hidden = !ended;
    this.placeEndLine();
  },

  placeEndLine() {
    const line = document.getElementById('ended');
    if (!line || line.hidden) return;
    const bottom = this.canvas.offsetTop + this.canvas.offsetHeight;
    line.style.top = Math.min(bottom, this.stage.clientHeight - line.offsetHeight) + 'px';
  },

  takeResized() {
    const resized = this.resized;
    this.resized = false;
    return resized;
  },

  // The page takes the keys the programs read (F1 to F10, Esc, Enter, Backspace, the arrows,
  // the typed characters, Ctrl+R, Ctrl+E and the launcher's Ctrl+S) and its own (F11, F12,
  // Alt+Enter, Alt+M; the announcer's Alt+R, Alt+S and Alt+P are answered before); every other key is
  // the browser's: its Ctrl and Alt combinations, Tab, zoom, and keys meant for a control of the page outside the picture.
  takesKey(event) {
    if (event.metaKey || event.isComposing) return false;
    const target = event.target;
    if (target instanceof Element && target !== this.canvas &&
        target.closest('button, input, select, textarea, [contenteditable]')) {
      return false;
    }
    const key = event.key;
    const printable = key.length === 1 && key >= ' ' && key <= '~';
    if (event.getModifierState && event.getModifierState('AltGraph')) return printable;
    if (event.altKey) return !event.ctrlKey && ['Enter', 'm', 'M'].includes(key);
    if (event.ctrlKey) return ['r', 'e', 's'].includes(key.toLowerCase());
    return printable || /^F([1-9]|1[0-2])$/.test(key) || ['Enter', 'Escape', 'Backspace',
      'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'].includes(key);
  },

  onKey(event) {
    if (this.announcerKey(event)) return;
    if (!this.takesKey(event)) return;
    event.preventDefault();
    this.sound.start();
    // A character typed with AltGr is the character alone.
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    const modifiers = (event.shiftKey ? 's' : '') +
      (event.ctrlKey && !altGraph ? 'c' : '') + (event.altKey && !altGraph ? 'a' : '');
    this.keys.push(event.key.slice(0, 40) + '\n' + modifiers);
    this.wakeNow();
  },

  // Alt+R says the last announcement again, Alt+S reads the whole screen's text, Alt+P the
  // position of the game in progress.
  announcerKey(event) {
    if (!this.announcer || !event.altKey || event.ctrlKey || event.metaKey) return false;
    if (event.getModifierState && event.getModifierState('AltGraph')) return false;
    const action = { KeyR: () => this.announcer.repeat(), KeyS: () => this.announcer.readScreen(),
      KeyP: () => this.announcer.readPosition() }[event.code];
    if (!action) return false;
    event.preventDefault();
    action();
    return true;
  },

  // A press of the main button, a finger or a pen on the stage, in canvas pixels: the program
  // reads it as the keys that the screen shows there. A press on the margins or on the border
  // beside the picture counts at the nearest pixel of the picture, so that anywhere is the key
  // a screen asks for "any key" with. Once a program has ended, a press is that key.
  onPointer(event) {
    if (event.button !== 0) return;
    event.preventDefault();
    this.canvas.focus();
    if (this.ended) {
      this.keys.push(' \n');
      this.wakeNow();
      return;
    }
    const box = this.canvas.getBoundingClientRect();
    if (box.width <= 0 || box.height <= 0) return;
    const factor = this.canvas.height / 240;
    const left = (Math.abs(this.shiftPixels) + this.shiftPixels) * factor;
    const x = Math.floor((event.clientX - box.left) * this.canvas.width / box.width);
    const y = Math.floor((event.clientY - box.top) * this.canvas.height / box.height);
    this.pointers.push({
      x: Math.min(Math.max(x, left), left + 320 * factor - 1),
      y: Math.min(Math.max(y, 0), this.canvas.height - 1),
    });
    this.wakeNow();
  },

  // The strip of touch keys for what a pointer cannot say: shown on a touch screen (or with
  // ?touch), each button a key press as the keyboard records it.
  startTouchKeys() {
    const strip = document.getElementById('touchkeys');
    if (!strip) return;
    const touch = new URLSearchParams(location.search).has('touch') ||
      (window.matchMedia && window.matchMedia('(pointer: coarse)').matches);
    this.touch = touch;
    document.body.classList.toggle('touch', touch);
    strip.hidden = !touch;
    for (const button of strip.querySelectorAll('[data-key]')) {
      const press = () => {
        this.sound.start();
        this.keys.push(button.dataset.key + '\n' + (button.dataset.modifiers || ''));
        this.wakeNow();
      };
      button.addEventListener('pointerdown', (event) => {
        event.preventDefault();
        press();
      });
      // A screen reader's activation is a click with no pointer press before it.
      button.addEventListener('click', (event) => {
        if (event.detail === 0) press();
      });
    }
  },

  // Puts the program aside until the time has passed or the person acts; no time at all hands
  // the browser one turn.
  sleep(milliseconds, wakeUp) {
    const wake = () => {
      if (this.wake !== wake) return;
      this.wake = null;
      clearTimeout(this.timer);
      wakeUp();
    };
    this.wake = wake;
    if (milliseconds <= 0 || this.keys.length > 0 || this.pointers.length > 0) {
      this.channel.port2.postMessage(0);
    } else {
      this.timer = setTimeout(wake, milliseconds);
    }
  },

  wakeNow() {
    if (this.wake) this.wake();
  },

  putPixels(heap, address, width, height, x, y, w, h) {
    if (width !== this.canvas.width || height !== this.canvas.height) return;
    const pixels = new Uint8ClampedArray(heap.buffer, address, width * height * 4);
    this.context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    if (this.firstPictureMs === null) this.firstPictureMs = performance.now();
  },

  sound: {
    context: null,
    endSeconds: 0,
    // Browsers let a page make sound only after the person's first key or click.
    start() {
      if (!this.context) {
        const AudioContextType = window.AudioContext || window.webkitAudioContext;
        if (!AudioContextType) return;
        this.context = new AudioContextType();
      }
      if (this.context.state === 'suspended') this.context.resume();
    },
    // A square wave faded in and out over two milliseconds, so that notes do not click.
    play(frequencyHz, seconds, volume) {
      const context = this.context;
      if (!context || context.state !== 'running') return;
      const start = Math.max(this.endSeconds, context.currentTime + 0.01);
      const end = start + seconds;
      this.endSeconds = end;
      if (frequencyHz <= 0 || volume <= 0 || seconds <= 0) return;
      const fade = Math.min(0.002, seconds / 4);
      const oscillator = context.createOscillator();
      oscillator.type = 'square';
      oscillator.frequency.value = frequencyHz;
      const gain = context.createGain();
      gain.gain.setValueAtTime(0, start);
      gain.gain.linearRampToValueAtTime(volume * 0.5, start + fade);
      gain.gain.setValueAtTime(volume * 0.5, end - fade);
      gain.gain.linearRampToValueAtTime(0, end);
      oscillator.connect(gain).connect(context.destination);
      oscillator.start(start);
      oscillator.stop(end + 0.01);
    },
  },

  // The index-th connected controller: the first stick and whether a button is down.
  gamepad(index) {
    if (!navigator.getGamepads) return null;
    const pads = Array.from(navigator.getGamepads()).filter((pad) => pad && pad.connected);
    const pad = pads[index];
    if (!pad) return null;
    return {
      x: pad.axes[0] || 0,
      y: pad.axes[1] || 0,
      button: pad.buttons.slice(0, 4).some((button) => button.pressed),
    };
  },

  // The game in progress, as the program keeps it in the diskette's DARVOLT.RSM after every
  // move (src/game/core/game_snapshot.h): a version line, "program NAME", and the game record
  // as the program would write it now ("pgn N" and its N lines), followed by "written N" and N
  // lines where the record file already holds the game so far.
  snapshotFile: '/disk/DARVOLT.RSM',
  recordFile: '/disk/DARVOLT.PGN',
  programToResume: '',

  snapshotText() {
    try {
      return FS.readFile(this.snapshotFile, { encoding: 'utf8' });
    } catch {
      return null;
    }
  },

  readSnapshot() {
    const text = this.snapshotText();
    if (text === null) return null;
    const lines = text.split('\n');
    if (lines[0] !== 'DARVOLT game in progress 1' || !text.endsWith('\n')) return null;
    const block = (key) => {
      const at = lines.findIndex((line) => line.startsWith(key + ' ') &&
        /^[0-9]+$/.test(line.slice(key.length + 1)));
      if (at < 0) return null;
      const count = Number(lines[at].slice(key.length + 1));
      return lines.slice(at + 1, at + 1 + count).map((line) => line + '\n').join('');
    };
    const program = lines.find((line) => line.startsWith('program '));
    const writtenAt = text.indexOf('\nwritten ');
    return {
      program: program ? program.slice('program '.length) : '',
      pgn: block('pgn'),
      written: block('written'),
      body: writtenAt < 0 ? text : text.slice(0, writtenAt + 1),
    };
  },

  // The record file's text with the game in progress at its end, in place of what an earlier
  // time wrote of it; nothing when the game has no move yet or the file holds it as it stands.
  recordsWithGameSoFar(snapshot) {
    if (!snapshot || !snapshot.pgn || snapshot.pgn === snapshot.written) return null;
    if (!snapshot.pgn.includes('{[%emt')) return null;
    let records = '';
    try {
      records = FS.readFile(this.recordFile, { encoding: 'utf8' });
    } catch {}
    if (snapshot.written && records.endsWith(snapshot.written)) {
      records = records.slice(0, records.length - snapshot.written.length);
    }
    return records + snapshot.pgn;
  },

  // The game in progress into the record file, unfinished ("*"), when the page is hidden or
  // closed: once, and marked as written in the snapshot, so that neither the page nor the
  // program (at the game's end) adds it again.
  recordUnfinished() {
    const snapshot = this.readSnapshot();
    const records = this.recordsWithGameSoFar(snapshot);
    if (records === null) return;
    FS.writeFile(this.recordFile, records);
    const lineCount = snapshot.pgn.split('\n').length - 1;
    FS.writeFile(this.snapshotFile, snapshot.body + `written ${lineCount}\n` + snapshot.pgn);
    if (this.storage) FS.syncfs(false, () => {});
  },

  // On opening, a game left in progress: written to the record file if leaving the page could
  // not do it, and the question whether to go on with it, beside the game's screen. New game
  // forgets it; the launcher starts as always.
  askToResume(done) {
    const snapshot = this.readSnapshot();
    if (!snapshot || !snapshot.program) {
      done();
      return;
    }
    this.recordUnfinished();
    const dialog = document.createElement('dialog');
    dialog.id = 'resume';
    dialog.innerHTML = '<form method="dialog"><p>Continue the game in progress?</p>' +
      '<button value="yes" autofocus>Yes</button> <button value="new">New game</button></form>';
    // The question's keys are the browser's, not the game's; Escape does not answer it.
    dialog.addEventListener('keydown', (event) => event.stopPropagation());
    dialog.addEventListener('cancel', (event) => event.preventDefault());
    dialog.addEventListener('close', () => {
      if (dialog.returnValue === 'yes') {
        this.programToResume = snapshot.program;
      } else {
        FS.writeFile(this.snapshotFile, '');
        if (this.storage) FS.syncfs(false, () => {});
      }
      dialog.remove();
      this.canvas.focus();
      done();
    });
    document.body.appendChild(dialog);
    dialog.showModal();
  },

  // Where the browser keeps no storage for the page, the diskette lasts as long as the page.
  storage: true,
  syncDisk(wakeUp) {
    if (!this.storage) {
      setTimeout(() => wakeUp(1), 0);
      return;
    }
    FS.syncfs(false, (error) => wakeUp(error ? 0 : 1));
  },

  downloadPicture(heap, address, width, height, name) {
    const picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    const pixels = new Uint8ClampedArray(heap.slice(address, address + width * height * 4).buffer);
    picture.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    picture.toBlob((blob) => this.save(blob, name), 'image/png');
  },

  save(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  },

  // The buttons: the printer log, the game records (.PGN) of the diskette, a screenshot.
  download(what) {
    if (what === 'screenshot') {
      this.keys.push('F12\n');
      this.wakeNow();
      return;
    }
    const names = FS.readdir('/disk').filter((name) =>
      what === 'log' ? name.toUpperCase() === 'DARVOLT.LOG' : name.toUpperCase().endsWith('.PGN'));
    // The game in progress comes with the finished ones, at the end of the record file.
    const withGameSoFar = what === 'pgn' ? this.recordsWithGameSoFar(this.readSnapshot()) : null;
    if (withGameSoFar !== null && !names.includes('DARVOLT.PGN')) names.push('DARVOLT.PGN');
    if (names.length === 0) {
      this.notice(what === 'log' ? 'No printer log yet: F5 turns it on' : 'No game record yet');
      return;
    }
    for (const name of names) {
      const contents = name === 'DARVOLT.PGN' && withGameSoFar !== null
        ? withGameSoFar : FS.readFile('/disk/' + name);
      this.save(new Blob([contents], { type: 'text/plain' }), name);
    }
  },

  notice(text) {
    const line = document.getElementById('notice');
    if (!line) return;
    line.textContent = text;
    clearTimeout(this.noticeTimer);
    this.noticeTimer = setTimeout(() => { line.textContent = ''; }, 4000);
  },

  toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (this.stage.requestFullscreen) {
      this.stage.requestFullscreen().catch(() => this.notice('Fullscreen is not allowed here'));
    }
  },
};

// The diskette folder comes back from IndexedDB before the program starts.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  FS.mkdir('/disk');
  FS.mount(IDBFS, {}, '/disk');
  addRunDependency('darv-disk');
  FS.syncfs(true, (error) => {
    if (error) {
      DarvPage.storage = false;
      DarvPage.notice('This browser keeps no files for the page: saves last until it closes');
    }
    DarvPage.askToResume(() => removeRunDependency('darv-disk'));
  });
});
Module.preRun.push(() => DarvPage.start());
