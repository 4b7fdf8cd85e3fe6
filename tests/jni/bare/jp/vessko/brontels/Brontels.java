package jp.vessko.brontels;

/** An app that has forgotten every method. */
public final class Brontels {}
