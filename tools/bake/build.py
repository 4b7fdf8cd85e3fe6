"""Runs the steps whose sources changed, in parallel, and keeps the record that tells which those are."""

import hashlib
import importlib
import json
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path
from typing import NamedTuple

from . import files
from .errors import BakeError

RECORD = ".baked.json"


class Job(NamedTuple):
    """One call of a step's `bake`."""

    name: str
    module: str
    arguments: tuple
    digest: str  # of everything the result depends on


def build(steps, assets_dir, out_dir):
    """Brings out_dir up to date. Returns the names of the jobs that ran and the errors of those that failed."""
    before = _read_record(out_dir)
    jobs = _plan(steps, assets_dir, out_dir)
    record = {job.name: before[job.name] for job in jobs if job.name in before}
    due = [job for job in jobs if not _is_current(job, record.get(job.name), out_dir)]
    errors = []
    for job, result in zip(due, _run_all(due)):
        if isinstance(result, BakeError):
            errors.append(result)
        else:
            outputs = {str(Path(path).relative_to(out_dir)): _stamp(path) for path in result}
            record[job.name] = {"digest": job.digest, "outputs": outputs}
    for orphan in _outputs(before) - _outputs(record):
        (out_dir / orphan).unlink(missing_ok=True)
    files.write(out_dir / RECORD, json.dumps(record, indent=1, sort_keys=True))
    return [job.name for job in due], errors


def _plan(steps, assets_dir, out_dir):
    package = Path(__file__).parent
    code = _digest(package.rglob("*.py"), package)
    jobs = []
    for step in steps:
        own = sorted(assets_dir.glob(step.each)) if step.each else []
        shared = {path for pattern in step.sources for path in assets_dir.glob(pattern)} - set(own)
        digest = _digest(shared, assets_dir, code)
        if not step.each:
            jobs.append(Job(step.module, step.module, (assets_dir, out_dir), digest))
        for source in own:
            name = f"{step.module} {source.relative_to(assets_dir)}"
            jobs.append(Job(name, step.module, (assets_dir, out_dir, source), _digest([source], assets_dir, digest)))
    return jobs


def _digest(paths, root, salt=""):
    digest = hashlib.sha256(salt.encode())
    for path in sorted(paths):
        if path.is_file():
            digest.update(bytes(path.relative_to(root)) + hashlib.sha256(path.read_bytes()).digest())
    return digest.hexdigest()


def _stamp(path):
    """Size and time of a baked file, enough to notice that it was removed or overwritten."""
    path = Path(path)
    return [path.stat().st_size, path.stat().st_mtime_ns] if path.is_file() else None


def _is_current(job, entry, out_dir):
    if entry is None or entry["digest"] != job.digest:
        return False
    return all(_stamp(out_dir / name) == stamp for name, stamp in entry["outputs"].items())


def _outputs(record):
    return {name for entry in record.values() for name in entry["outputs"]}


def _read_record(out_dir):
    try:
        return json.loads((out_dir / RECORD).read_text())
    except (OSError, ValueError):
        return {}


def _run_all(jobs):
    if len(jobs) < 2:
        return [_run(job) for job in jobs]
    with ProcessPoolExecutor() as pool:
        return list(pool.map(_run, jobs))


def _run(job):
    # Imported only now, so that a bake with nothing to do never loads NumPy.
    module = importlib.import_module(f".{job.module}", __package__)
    try:
        return list(module.bake(*job.arguments))
    except BakeError as error:
        return error
